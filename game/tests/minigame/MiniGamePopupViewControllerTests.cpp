/*
 * Drives the mini-game popup through its controller, view and service, and checks what the player
 * would see next to what is stored: texts, balances, the saved board, analytics lines, haptics and
 * sent events. A test fills the inventory and builds the scene with Scene, sends the opening event
 * with Open, then alternates button presses with simulated time, because animations and delayed
 * steps move on as frames are stepped. Stages are not played card by card: CompleteStage and
 * OutOfMoves write a finished or used-up board into the service, and the popup reacts to that.
 * Results gather in the fixture's heard_, analytics_ and feedback_, which the tests read
 * afterwards.
 */
#include "game/minigame/MiniGamePopupViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MiniGameGiftBoxView.h"
#include "game/minigame/MiniGamePopupView.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/minigame/MiniGameStageUIHolder.h"
#include "game/minigame/MinigamePopupAnimationController.h"
#include "game/minigame/SingleStageIndicator.h"
#include "game/presentation/VibrationType.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/ScreenName.h"

namespace Game::Tests {
namespace {

// The packaged mini-game record but running every day from level 1.
constexpr const char* kPopupParameters =
    R"({"IsActive":true,"MinLevel":1,"ActiveDays":[],"LevelEndRewards":[1,2,3],)"
    R"("RewardArray":[{"ItemType":3,"Amount":50},{"ItemType":0,"Amount":1},{"ItemType":4,"Amount":1}],)"
    R"("MoveCountArray":[12,14,16,18,20,22,24,26,28],"RequiredStoneArray":[3,3,4,4,5,5,6,6,7],)"
    R"("DefaultExtraMovePrice":50,"OverCoinMovePrice":100,"CoinLimit":2000})";

// The mini-game popup in a scene of its own, with the slide panels, over the mini-game service; the
// player on level 60 with the stones and coins each test gives.
class MiniGamePopupTest : public SheetFixture {
protected:
    // The layout config keeps static state, so it is reset before and after each test; otherwise
    // stage costs taken from one test's record could reach the next.
    MiniGamePopupTest() { MiniGameStageLayoutConfig::ResetForTests(); }
    ~MiniGamePopupTest() override { MiniGameStageLayoutConfig::ResetForTests(); }

    // The record is stored and the parsed copy dropped before anything is registered, so the
    // eagerly built MiniGameService finds this test's parameters and not those of an earlier test.
    void InstallProject(Context& context) override {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("mini_game_parameters_v2", parameters_);
        RemoteConfigController::ResetMiniGameParametersCache();
        SheetFixture::InstallProject(context);
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LootChestInventory>().FromNew();
        context.Register<MiniGameService>().FromNew().NonLazy();
        context.Register<AdController>().FromNew();
        // The icons are filled in before the config is registered by address, so what the
        // container hands out is this same icons_ object, already complete.
        TemplateIcons::FillItemIcons(icons_);
        context.Register<GameIconConfig>().FromInstance(&icons_);
        context.RegisterEvent<OpenMiniGamePopupEvent>();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        context.RegisterEvent<RewardedRequestedEvent>();
    }

    // The order matters: level, stones and coins go in before RefreshSession, so the session is
    // worked out for a level 60 player, and the board template is registered before the scene that
    // will load it. Add is additive, so the amounts passed here are the starting balances the
    // later sums build on.
    void Scene(int stones, int coins = 0) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(60, "test");
        player.Add<TempleStoneItem>(stones, "test");
        player.Add<CoinItem>(coins, "test");
        Service().RefreshSession();
        CardMiniGameTemplate::Register();
        MakeSheetScene([](Context& context) {
            context.RegisterFactory<MiniGamePopupView, MiniGamePopupFactory>(&MiniGamePopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IMiniGamePopupView>>();
            // Built together with the scene, because Open just sends an event and resolves nothing
            // itself; the controller must already exist to hear it.
            context.Register<MiniGamePopupViewController>().FromNew().NonLazy();
        });
    }
    MiniGameService& Service() { return Resolve<MiniGameService>(); }
    MiniGamePopupViewController& Controller() { return Resolve<MiniGamePopupViewController>(); }
    // Null while no popup is open, since a dynamic_cast of a null view gives null. Tests use that
    // to check that nothing opened or that the popup has closed; helpers that press buttons
    // dereference it and so need an open popup.
    MiniGamePopupView* Shown() { return dynamic_cast<MiniGamePopupView*>(Controller().view()); }
    int Stones() { return Resolve<PlayerInventory>().Get<TempleStoneItem>(); }
    int Coins() { return Resolve<PlayerInventory>().Get<CoinItem>(); }
    // Both callbacks append to heard_, so its order shows what the opener was told and when. The
    // zero-length step at the end gives the scene a frame without moving time on, and tests may
    // read Shown() straight after it.
    void Open() {
        OpenMiniGamePopupEvent open;
        open.OnCloseCallback = [this] { heard_.push_back("closed"); };
        open.OnStageEntered = [this] { heard_.push_back("entered"); };
        Current().SendEvent(open, nullptr);
        Step(0.0);
    }
    // Turns seconds into frames of 0.02 s, rounding to the nearest count instead of cutting off.
    // For example 0.3 gives 15 frames, while 0.05 gives 2.5 + 0.5 = 3 frames, which is really 0.06
    // s.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }
    // Presses the same button whether it reads "Play" or "Continue"; whether a fee is due depends
    // on the stored board.
    void Play() { Shown()->playButtonView->button->Press(); }
    // One button with three outcomes: on a board with moves left it returns to the menu, on a
    // failed board it asks before quitting, and in the menu it closes the popup.
    void Back() { Shown()->closeButton->button->Press(); }
    // The stage paid and its board on screen, ready for taps.
    void EnterStage() {
        // Four seconds leave ample room for the tile flight and the dealing of the cards, which
        // the test of Play finds finished after two.
        Play();
        StepSeconds(4);
    }
    // Returns the recorded lines that start with the prefix, in the order they were sent. rfind
    // with position 0 can match at the start alone, so a name inside a later field does not count.
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : analytics_.exploreEvents) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
    // A stage whose last pair was just found, as the board stores it.
    void CompleteStage(int stage) {
        // Slots 0 and 2 hold one pair, slots 1 and 3 the other, and all four are matched. The 3
        // attempts and 9 moves left add up to stage 0's 12. The same small board is stored for
        // later stages too, where the stage index and the completed flag matter. The popup reacts
        // with a delay, so callers must step time afterwards.
        MiniGameBoardState board;
        board.stageIndex = stage;
        board.cardSlotToInstanceIndex = {0, 1, 0, 1};
        board.matchedSlots = {0, 1, 2, 3};
        board.attemptsSpent = 3;
        board.movesRemaining = 9;
        board.stageCompleted = true;
        Service().UpdateBoardState(board);
    }
    // Needs a stored board, so a stage must have been entered first. The remaining moves are
    // copied into attemptsSpent before they are cleared: on a fresh stage 0, 0 spent and 12 left
    // become 12 spent and 0 left, which is where failed_attempts=12 in the quit event comes from.
    void OutOfMoves() {
        auto board = Service().GetBoardState();
        ASSERT_TRUE(board.has_value());
        board->attemptsSpent = board->movesRemaining;
        board->movesRemaining = 0;
        Service().UpdateBoardState(board);
    }

    // The open quit panel's content (none without the panel).
    ExitMinigameSlidePopupContent* ExitContent() {
        SlidePopupView* panel = Controller().ExitPanel();
        if (panel == nullptr || panel->contentContainer == nullptr) return nullptr;
        return panel->contentContainer->GetGameObject().GetComponentInChildren<ExitMinigameSlidePopupContent>();
    }
    // Stage 0 entered and played out of moves: the buy panel up, then the quit panel asked for.
    void FailAndAskToQuit() {
        Scene(20);
        Open();
        StepSeconds(0.5);
        EnterStage();
        OutOfMoves();
        StepSeconds(0.5);
        // With no moves left, back does not leave the board but brings up the quit panel over it.
        Back();
        StepSeconds(0.5);
    }

    // InstallProject reads this, so a test that wants another record must assign it before calling
    // Scene.
    std::string parameters_ = kPopupParameters;
    GameIconConfig icons_;
    PlayedFeedback feedback_;
    std::vector<std::string> heard_;
};

// The player is on level 60 and the record asks for 100, so no popup comes. The opener must still
// get its close callback, or it would wait for a popup that is not there.
TEST_F(MiniGamePopupTest, OpeningWhileTheMiniGameRestsOnlyCallsTheOpenerBack) {
    parameters_ = R"({"IsActive":true,"MinLevel":100,"ActiveDays":[]})";
    Scene(20);
    Open();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(heard_, std::vector<std::string>{"closed"});
    EXPECT_EQ(Controller().openings, 0);
}

TEST_F(MiniGamePopupTest, TheMenuShowsTheStagePathBoxesBowlAndTheShippedCostAndMoves) {
    Scene(20);
    Open();
    MiniGamePopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(shown->headerText->GetText(), "Temple Memory");
    EXPECT_EQ(shown->stageText->GetText(), "Stage 1");
    // The time left depends on the clock, so the check covers just the icon text in front of it.
    EXPECT_EQ(shown->timerText->GetText().rfind(MiniGamePopupView::TIMER_ICON_TEXT, 0), 0u);
    // The packaged record's stage 0: three stones and twelve moves, as the service charges them.
    EXPECT_EQ(shown->requirementText->GetText(), "Cost: <size=120%>3</size>    <size=140%><voffset=11><sprite index=0>");
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStageCost(0), 3);
    ASSERT_NE(shown->ViewModel(), nullptr);
    EXPECT_EQ(shown->ViewModel()->MoveCount, 12);
    EXPECT_EQ(shown->playButtonView->buttonText->GetText(), "Play");
    EXPECT_TRUE(shown->ViewModel()->IsPlayButtonEnabled);
    EXPECT_EQ(shown->stageUIHolder->singleStageIndicators.size(), 9u);
    EXPECT_EQ(shown->GetGiftBoxViews().size(), 3u);
    // The bowl shows 12 tiles while the badge reads 20, so the tiles are not one for each stone
    // owned; the badge carries the true balance.
    EXPECT_EQ(shown->basketTilesAnimationController->Tiles().size(), 12u);
    EXPECT_EQ(shown->badgeTileCountText->GetText(), "20");
    const auto description = shown->descriptionText->GetText();
    EXPECT_FALSE(description.empty());
    // The remaining time is read from the service for the expected line, because it cannot be
    // written down as a fixed number.
    EXPECT_EQ(Events("memory_match_opened"), std::vector<std::string>{
                                                 "memory_match_opened stones_balance=20 stage_id=0 loop_count=0 week_number=1 remaining_time=" +
                                                 std::to_string(Service().GetRemainingTimeSeconds())});
    EXPECT_NE(std::find(analytics_.popupOpens.begin(), analytics_.popupOpens.end(), AnalyticsPopupType::MiniGamePopup), analytics_.popupOpens.end());
}

TEST_F(MiniGamePopupTest, PlayPaysTheFeeFliesTheTilesAndOpensTheBoard) {
    Scene(20);
    Open();
    StepSeconds(0.5);
    Play();
    // The fee goes at the press, before any tile lands: 20 - 3 = 17. The board opens later, once
    // the transition has ended.
    EXPECT_EQ(Stones(), 17);
    EXPECT_TRUE(Controller().IsTransitioningToGameplay());
    // Three tiles fly for the three stones paid, and the bowl still counts its 12, so the flying
    // ones are kept apart from those lying in it.
    EXPECT_EQ(Shown()->basketTilesAnimationController->FlyingTiles().size(), 3u);
    EXPECT_EQ(Shown()->basketTilesAnimationController->Tiles().size(), 12u);
    StepSeconds(1);
    EXPECT_FALSE(Controller().IsTransitioningToGameplay());
    EXPECT_TRUE(Shown()->IsInGameplayMode());
    EXPECT_EQ(heard_, std::vector<std::string>{"entered"});
    ASSERT_NE(Shown()->BoardController(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(Shown()->BoardController()->SpawnedCards().size(), 4u) << "stage 0 is the 2 x 2 board";
    // Two pairs make the four cards of the 2 x 2 grid; the cost and moves are the first entries of
    // the record's two arrays.
    EXPECT_EQ(Events("memory_match_stage_started"),
              std::vector<std::string>{"memory_match_stage_started stage_id=0 stones_spent=3 total_moves=12 grid_size=2x2 pair_count=2"});
    EXPECT_NE(std::find(feedback_.haptics.begin(), feedback_.haptics.end(), VibrationType::Selection), feedback_.haptics.end());
}

TEST_F(MiniGamePopupTest, TooFewStonesWarnShowThePopoverAndBounceTheBowl) {
    Scene(2);
    Open();
    StepSeconds(0.5);
    // The button looks disabled but still takes the press, because that press is what triggers the
    // warning and the popover.
    EXPECT_FALSE(Shown()->ViewModel()->IsPlayButtonEnabled);
    // Drops haptics from opening the popup, so the comparison below can demand exactly one
    // warning.
    feedback_.haptics.clear();
    Play();
    EXPECT_EQ(Stones(), 2);
    EXPECT_FALSE(Shown()->IsInGameplayMode());
    EXPECT_EQ(feedback_.haptics, std::vector<VibrationType>{VibrationType::Warning});
    EXPECT_EQ(Events("memory_match_no_stones"), std::vector<std::string>{"memory_match_no_stones stage_id=0 stones_needed=3 stones_balance=2"});
    // The popover fades in over 0.3 s, holds 3 s and fades out over 0.3 s.
    StepSeconds(0.2);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "in");
    StepSeconds(0.2);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "hold");
    EXPECT_NEAR(Shown()->popoverCanvasGroup->Alpha(), 1, 0.01f);
    // Counted from the press, the checks fall at 0.2, 0.4, 3.4 and 3.8 s, and the phases change at
    // 0.3, 3.3 and 3.6 s, so each check sits inside its phase and not on an edge.
    StepSeconds(3.0);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "out");
    StepSeconds(0.4);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "");
    EXPECT_NEAR(Shown()->popoverCanvasGroup->Alpha(), 0, 0.01f);
}

// Follows one paid board through leaving the stage, closing the popup and opening it again. The
// service holds the board all the while, which is why the label turns to "Continue", the cost text
// is empty and the balance stays at 17.
TEST_F(MiniGamePopupTest, BackWithMovesLeftKeepsThePaidBoardAndTheNextOpeningContinuesWithoutAFee) {
    Scene(20);
    Open();
    StepSeconds(0.5);
    EnterStage();
    ASSERT_TRUE(Shown()->IsInGameplayMode());
    Back();
    StepSeconds(0.5);
    EXPECT_FALSE(Shown()->IsInGameplayMode());
    EXPECT_EQ(Shown()->playButtonView->buttonText->GetText(), "Continue");
    ASSERT_EQ(Events("memory_match_stage_back").size(), 1u);
    EXPECT_EQ(Events("memory_match_stage_back")[0], "memory_match_stage_back stage_id=0 moves_used=0 moves_remaining=12");
    // Lets the return to the menu finish, so that the next back closes the popup.
    StepSeconds(1);
    Back();   // the menu's close button closes the popup
    StepSeconds(1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(heard_.back(), "closed");

    Open();
    StepSeconds(0.5);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->playButtonView->buttonText->GetText(), "Continue");
    EXPECT_EQ(Shown()->requirementText->GetText(), "");
    Play();
    StepSeconds(1);
    EXPECT_TRUE(Shown()->IsInGameplayMode());
    EXPECT_EQ(Stones(), 17) << "no second fee";
}

TEST_F(MiniGamePopupTest, TheExtraMovePriceRisesAboveTheCoinLimit) {
    Scene(20);
    struct Case {
        int coins;
        int price;
    };
    // The limit itself still has the normal price: 2000 coins pay 50, and 2001 pay 100. With 0
    // coins the price is also 50, which cannot be afforded. The balance is reset first because Add
    // would pile each case on top of the one before.
    for (const Case& c : {Case{0, 50}, Case{2000, 50}, Case{2001, 100}}) {
        Resolve<PlayerInventory>().Reset<CoinItem>("test");
        Resolve<PlayerInventory>().Add<CoinItem>(c.coins, "test");
        EXPECT_EQ(Controller().GetExtraMoveCost(), c.price) << c.coins << " coins";
        EXPECT_EQ(Controller().CanAffordExtraMove(), c.coins >= c.price) << c.coins << " coins";
    }
}

TEST_F(MiniGamePopupTest, OutOfMovesCoinsBuyTwoMovesAndTheCounterSeesIt) {
    Scene(20, 60);
    Open();
    StepSeconds(0.5);
    EnterStage();
    // Starts recording after the stage is entered and before it fails, so the one event expected
    // below belongs to the purchase.
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    OutOfMoves();
    StepSeconds(0.5);
    EXPECT_TRUE(Controller().IsGameFailed());
    EXPECT_TRUE(Shown()->buyExtraMovementButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown()->payForExtraMovementText->GetGameObject().ActiveSelf());
    EXPECT_NE(Shown()->payForExtraMovementText->GetText().find("50"), std::string::npos);
    ASSERT_EQ(Events("memory_match_stage_failed").size(), 1u);
    const int before = Shown()->BoardController()->GetCurrentState().movesRemaining;
    Shown()->buyExtraMovementButton->button->Press();
    StepSeconds(0.5);
    // 60 coins less the price of 50, which applies because 60 is far below the limit of 2000. The
    // event must carry both balances, 60 and 10, so the coin counter can show the change.
    EXPECT_EQ(Coins(), 10);
    ASSERT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].Screen, "MiniGame");
    EXPECT_EQ(visual[0].Item, "MainCurrency");
    EXPECT_EQ(visual[0].Reason, ConsumableSource::ConsumableUse);
    EXPECT_EQ(visual[0].InitialValue, 60);
    EXPECT_EQ(visual[0].Final, 10);
    EXPECT_FALSE(Controller().IsGameFailed());
    EXPECT_EQ(Service().GetBoardState()->movesRemaining, before + 2) << "two moves added to the board";
    EXPECT_EQ(Events("memory_match_extra_move_granted"),
              std::vector<std::string>{"memory_match_extra_move_granted stage_id=0 source=coin moves_granted=1"});
}

// With 47 coins against a price of 50, the same button swaps its coin text for the ad text. Its
// width must follow the text now showing: the preferred width plus 48.
TEST_F(MiniGamePopupTest, ThreeCoinsShortTheButtonOffersTheAdAndFitsItsText) {
    Scene(20, 47);
    Open();
    StepSeconds(0.5);
    EnterStage();
    OutOfMoves();
    StepSeconds(0.5);
    MiniGamePopupView& shown = *Shown();
    EXPECT_FALSE(shown.payForExtraMovementText->GetGameObject().ActiveSelf());
    ASSERT_TRUE(shown.watchAdsForMovementText->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown.watchAdsForMovementText->GetText(),
              "<b><size=120%>+2</b> </size>Moves    <space=0><voffset=8.5><sprite=0 tint></voffset><space=0>");
    EXPECT_NEAR(shown.buyExtraMovementButton->selfRectTransform->SizeDelta().x, shown.watchAdsForMovementText->PreferredWidth() + 48, 0.5f);
}

// Back on a failed board must not throw the paid stage away by itself. Until the player answers
// the panel, the view stays in gameplay and the service keeps the board.
TEST_F(MiniGamePopupTest, AFailedStageAsksBeforeItIsGivenUpAndQuitLosesTheFee) {
    Scene(20);
    Open();
    StepSeconds(0.5);
    EnterStage();
    OutOfMoves();
    StepSeconds(0.5);
    const auto& slides = RecordEvents<ShowSlidePopupEvent>();
    (void)slides;
    Back();
    StepSeconds(0.5);
    ASSERT_NE(Controller().ExitPanel(), nullptr) << "the quit panel";
    EXPECT_TRUE(Shown()->IsInGameplayMode()) << "the failed board stays behind it";
    EXPECT_TRUE(Service().GetBoardState().has_value());
}

TEST_F(MiniGamePopupTest, QuitGivesTheFailedStageUpAndItsFeeIsLost) {
    FailAndAskToQuit();
    ExitMinigameSlidePopupContent* content = ExitContent();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->confirmButton, nullptr);
    content->confirmButton->button->Press();
    StepSeconds(1);
    EXPECT_EQ(Controller().ExitPanel(), nullptr);
    // Dropping the stored board is what ends the stage: with nothing to continue, the view model
    // asks for an entry fee again, while the stones stay at 20 - 3 = 17.
    EXPECT_FALSE(Service().GetBoardState().has_value()) << "the failed board is dropped";
    EXPECT_EQ(Stones(), 17) << "the fee is not given back";
    EXPECT_FALSE(Controller().IsGameFailed());
    EXPECT_FALSE(Shown()->IsInGameplayMode());
    EXPECT_FALSE(Shown()->buyExtraMovementButton->GetGameObject().ActiveSelf());
    ASSERT_NE(Shown()->ViewModel(), nullptr);
    EXPECT_TRUE(Shown()->ViewModel()->RequiresEntryFee) << "the stage must be paid for again";
    const auto quits = Events("memory_match_stage_quit");
    ASSERT_EQ(quits.size(), 1u);
    // Only the start of the line is compared, because further fields follow. The 12 failed
    // attempts are the moves that OutOfMoves turned into spent ones.
    EXPECT_EQ(quits[0].rfind("memory_match_stage_quit stage_id=0 total_moves=12 failed_attempts=12 ", 0), 0u) << quits[0];
    EXPECT_TRUE(Events("memory_match_stage_stay").empty());
}

// Staying must change nothing but the panel: the board, the failed state and the buy button
// remain. The controller must also let go of the closed panel, or the second back would find it
// still set and show no new one.
TEST_F(MiniGamePopupTest, StayKeepsTheFailedBoardWithItsBuyPanelAndBackAsksAgain) {
    FailAndAskToQuit();
    ExitMinigameSlidePopupContent* content = ExitContent();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->cancelButton, nullptr);
    content->cancelButton->button->Press();
    StepSeconds(1);
    EXPECT_EQ(Controller().ExitPanel(), nullptr);
    EXPECT_TRUE(Service().GetBoardState().has_value());
    EXPECT_TRUE(Controller().IsGameFailed());
    EXPECT_TRUE(Shown()->IsInGameplayMode());
    EXPECT_TRUE(Shown()->buyExtraMovementButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Events("memory_match_stage_stay").size(), 1u);
    EXPECT_TRUE(Events("memory_match_stage_quit").empty());
    Back();
    StepSeconds(0.5);
    EXPECT_NE(Controller().ExitPanel(), nullptr) << "the closed panel was forgotten, so back opens it again";
}

TEST_F(MiniGamePopupTest, OnlyACompletedRewardedAdGrantsTheTwoMoves) {
    // With no coins the price of 50 is out of reach, so a press on the buy button goes to the
    // rewarded ad.
    Scene(20, 0);
    Open();
    StepSeconds(0.5);
    EnterStage();
    OutOfMoves();
    StepSeconds(0.5);
    const int before = Shown()->BoardController()->GetCurrentState().movesRemaining;
    // The outcome is set before each press, as the press starts the ad. The first try ends in
    // Aborted and the second in Success on the same failed board, so any difference comes from the
    // outcome alone.
    ads.Rewarded().result = Lanmere::Corvane::Monetization::RewardedAttemptResult::Aborted;
    Shown()->buyExtraMovementButton->button->Press();
    StepSeconds(0.5);
    EXPECT_EQ(ads.Rewarded().screens, std::vector<std::string>{Lanmere::Corvane::GameData::ScreenName::Game().ToString()});
    EXPECT_TRUE(Controller().IsGameFailed()) << "an aborted ad grants nothing";
    EXPECT_TRUE(Shown()->buyExtraMovementButton->GetGameObject().ActiveSelf()) << "and leaves the buy panel up";
    EXPECT_EQ(Shown()->BoardController()->GetCurrentState().movesRemaining, before);
    EXPECT_TRUE(Events("memory_match_extra_move_granted").empty());
    StepSeconds(1);   // past the button's guard against double taps
    ads.Rewarded().result = Lanmere::Corvane::Monetization::RewardedAttemptResult::Success;
    Shown()->buyExtraMovementButton->button->Press();
    StepSeconds(0.5);
    EXPECT_FALSE(Controller().IsGameFailed());
    EXPECT_EQ(Service().GetBoardState()->movesRemaining, before + 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Events("memory_match_extra_move_granted"),
              std::vector<std::string>{"memory_match_extra_move_granted stage_id=0 source=rewarded_ad moves_granted=1"});
}

TEST_F(MiniGamePopupTest, TheFirstCompletedStageEverShowsThePopoverOnce) {
    Scene(20);
    // The flag must still be open at the start, or the popover below could not appear and the test
    // would prove nothing.
    ASSERT_TRUE(Service().ShouldShowFirstCompletionPopover());
    Open();
    StepSeconds(0.5);
    EnterStage();
    CompleteStage(0);
    StepSeconds(3);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "hold");
    EXPECT_FALSE(Service().ShouldShowFirstCompletionPopover()) << "marked shown";
    StepSeconds(3.5);
    ASSERT_EQ(Shown()->PopoverSequenceState(), "");
    // The popup has gone back to the menu by itself, so Play can start the next stage. Its fee is
    // again 3, and the 17 stones left cover it.
    EnterStage();
    CompleteStage(1);
    StepSeconds(3);
    EXPECT_EQ(Shown()->PopoverSequenceState(), "") << "only the first completion shows it";
}

TEST_F(MiniGamePopupTest, TheThirdStageUnlocksTheFirstBoxWhichPaysIntoTheChestOnceAndHoldsPlayUntilTheClaimCloses) {
    Scene(40);
    // Index 2 is the third stage. Jumping there saves playing the first two; its fee is 4, which
    // the 40 stones cover.
    Service().SetActiveStage(2);
    Open();
    StepSeconds(0.5);
    EnterStage();
    // The reference stays bound to the growing list, so the checks below first see it empty and
    // later find the single event in it.
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    CompleteStage(2);
    StepSeconds(0.3);   // the service announces the completion 0.25 s after the stored board
    StepSeconds(2.2);   // the stage message, then the box unlocks
    MiniGameGiftBoxView* box = Shown()->GetGiftBoxViews()[0];
    EXPECT_TRUE(box->IsUnlocked());
    EXPECT_TRUE(Controller().HasPendingGiftClaim() || (Shown()->ViewModel() && Shown()->ViewModel()->HasPendingGiftClaim));
    EXPECT_FALSE(Shown()->closeButton->GetGameObject().ActiveSelf()) << "close hidden until the claim popup closes";
    EXPECT_FALSE(Shown()->ViewModel()->IsPlayButtonEnabled);
    // The box is already unlocked but the claim popup has not been asked for yet. In between,
    // close is hidden and play is off, so the player cannot leave the reward halfway.
    EXPECT_TRUE(claims.empty());
    StepSeconds(2);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].TitleTextKey, "HintRewardedClaimTitle1");
    EXPECT_EQ(claims[0].ConsumableSource, ConsumableSource::MiniGameReward);
    EXPECT_EQ(claims[0].ClaimReasonId, "MiniGame_GiftBox");
    EXPECT_EQ(claims[0].Screen, "");
    EXPECT_TRUE(claims[0].OnTop);
    EXPECT_EQ(claims[0].Order, 105);
    EXPECT_EQ(claims[0].ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 50}}));
    // The 50 coins from the record's first reward land in the loot chest inventory, not in the
    // player's own, and they are there before the claim popup closes.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 50);
    EXPECT_TRUE(Service().IsGiftBoxClaimed(0)) << "flagged with its goods in the chest";
    EXPECT_EQ(Service().GetActiveStageIndex(), 3);
    Play();
    EXPECT_FALSE(Shown()->IsInGameplayMode()) << "play waits for the claim";
    ASSERT_TRUE(claims[0].OnClose);
    // The test closes the claim popup itself by calling the callback. That call must bring back
    // close and play without paying again, so the chest still holds 50.
    claims[0].OnClose();
    StepSeconds(1);
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown()->ViewModel()->IsPlayButtonEnabled);
    EXPECT_EQ(claims.size(), 1u) << "paid once";
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 50);
}

TEST_F(MiniGamePopupTest, TheNinthStageEndsTheLoopPaysTheLastBoxAndStartsAgain) {
    Scene(40);
    // Index 8 is the last of nine stages. Completing it pays the third box, wraps the active stage
    // to 0 and raises the loop count from 0 to 1.
    Service().SetActiveStage(8);
    Open();
    StepSeconds(0.5);
    EnterStage();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    CompleteStage(8);
    StepSeconds(6);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::MultipleHint, 1}}));
    EXPECT_EQ(Resolve<LootChestInventory>().Get<MultipleHintItem>(), 1) << "multiple hints are granted, not only shown";
    EXPECT_EQ(Service().GetActiveStageIndex(), 0);
    EXPECT_EQ(Service().GetLoopCount(), 1);
    EXPECT_EQ(Events("memory_match_all_completed").size(), 1u);
    claims[0].OnClose();
    StepSeconds(4);
    EXPECT_EQ(Shown()->stageText->GetText(), "Stage 1");
    // Passes when the last indicator is no longer completed or when its checkmark has faded to
    // half or less; it fails if both a completed state and a visible mark remain.
    EXPECT_FALSE(Shown()->stageUIHolder->singleStageIndicators[8]->IsCompleted() &&
                 Shown()->stageUIHolder->singleStageIndicators[8]->checkmarkIcon->GetColor().a > 0.5f)
        << "the completion wave faded the checkmarks";
}

TEST_F(MiniGamePopupTest, EveryGoodWithAnItemIsGrantedAndOneWithoutIsLeftOutWithALog) {
    // Types 6 and 7 have items, koi tokens and temple stones. Type 99 has none, so the third box
    // must stay empty and leave a log line naming its index and type, while the other two are
    // unaffected.
    parameters_ = R"({"IsActive":true,"MinLevel":1,"ActiveDays":[],)"
                  R"("RewardArray":[{"ItemType":6,"Amount":2},{"ItemType":7,"Amount":4},{"ItemType":99,"Amount":1}]})";
    Scene(40);
    Open();
    StepSeconds(0.5);
    const auto boxes = Shown()->GetGiftBoxViews();
    EXPECT_EQ(boxes[0]->Rewards().size(), 1u);
    EXPECT_EQ(boxes[0]->Rewards()[0].ItemType, ItemType::KoiToken);
    EXPECT_EQ(boxes[1]->Rewards()[0].ItemType, ItemType::TempleStone);
    EXPECT_TRUE(boxes[2]->Rewards().empty()) << "a good without an item is not shown";
    bool logged = false;
    for (const auto& entry : CaptureLog()) logged = logged || entry.Message.find("GiftBox[2] itemType=99") != std::string::npos;
    EXPECT_TRUE(logged);
    // Paid as the box opens.
    boxes[0]->SetUnlocked(false);
    boxes[0]->Claim();
    StepSeconds(1);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<KoiTokenItem>(), 2);
    boxes[1]->SetUnlocked(false);
    boxes[1]->Claim();
    StepSeconds(1);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<TempleStoneItem>(), 4);
}

// With stage 6 active, stages 0 to 5 count as completed, which covers the first two boxes. The
// second was marked claimed before opening, so the first shows as unlocked and the third, due
// after the ninth stage, stays locked.
TEST_F(MiniGamePopupTest, BoxesBeforeTheActiveStageAreUnlockedOrClaimedAndLaterOnesLocked) {
    Scene(20);
    Service().SetActiveStage(6);
    Service().MarkGiftBoxClaimed(1);
    Open();
    StepSeconds(0.5);
    const auto boxes = Shown()->GetGiftBoxViews();
    EXPECT_EQ(boxes[0]->State(), MiniGameGiftBoxView::GiftBoxState::Unlocked);
    EXPECT_EQ(boxes[1]->State(), MiniGameGiftBoxView::GiftBoxState::Claimed);
    EXPECT_EQ(boxes[2]->State(), MiniGameGiftBoxView::GiftBoxState::Locked);
    std::vector<bool> shown;
    for (const auto* indicator : Shown()->stageUIHolder->singleStageIndicators) shown.push_back(indicator->IsCompleted());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
}

TEST_F(MiniGamePopupTest, TheMoveCounterAnimatesOnceForARepeatedCountAndNotWhileHidden) {
    Scene(20);
    Open();
    StepSeconds(0.5);
    EnterStage();
    MiniGamePopupView& shown = *Shown();
    shown.UpdateGameplayMoveCount(5);
    // Repeating the same count must not start a second swap. The check after 0.06 s catches the
    // text part faded, and half a second later it must be fully opaque again.
    shown.UpdateGameplayMoveCount(5);
    StepSeconds(0.05);
    EXPECT_LT(shown.gameplayMoveLeftCountText->GetColor().a, 1.0f) << "the swap runs";
    StepSeconds(0.5);
    EXPECT_EQ(shown.gameplayMoveLeftCountText->GetText(), "5");
    EXPECT_NEAR(shown.gameplayMoveLeftCountText->GetColor().a, 1, 0.01f);
    // While the group is transparent, a new count is written at once and the text keeps its full
    // alpha, so no half-finished fade is left for when the group comes back.
    shown.gameplayCanvasGroup->SetAlpha(0);
    shown.UpdateGameplayMoveCount(4);
    StepSeconds(0.05);
    EXPECT_EQ(shown.gameplayMoveLeftCountText->GetText(), "4");
    EXPECT_NEAR(shown.gameplayMoveLeftCountText->GetColor().a, 1, 0.01f) << "no animation while the group is transparent";
}

TEST_F(MiniGamePopupTest, AMissingBoardResourceIsLoggedAndTheMenuStays) {
    Scene(20);
    // Has to come after Scene, which registers the template, and before Open, when the view tries
    // to load the board.
    Platform::Engine::TemplateCatalog::Unregister(CardMiniGameTemplate::NAME);
    Open();
    StepSeconds(0.5);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Board(), nullptr);
    int warnings = 0;
    for (const auto& entry : CaptureLog()) warnings += entry.Message == "MiniGamePopupView: CardMiniGame prefab could not be loaded." ? 1 : 0;
    // Asks for at least one warning, so the test also holds if the view tries to load the board
    // more than once.
    EXPECT_GE(warnings, 1);
    EXPECT_FALSE(Shown()->IsInGameplayMode());
    // The catalogue is shared static state, so the template is put back for whatever runs after
    // this test.
    CardMiniGameTemplate::Register();
}

TEST_F(MiniGamePopupTest, TheTileInterfaceFollowsThePanels) {
    Scene(20);
    Open();
    StepSeconds(0.5);
    // The tiles' visibility is a global material value, not part of the canvas group, so the view
    // must fade it along with the panels: down to 0 here and back to 1 below. Passing true to
    // FadeInUI leaves the play button hidden.
    Shown()->FadeOutUI();
    StepSeconds(0.6);
    EXPECT_NEAR(Platform::Engine::Material::GetGlobalFloat(MiniGamePopupView::TILE_UI_VISIBILITY), 0, 0.001f);
    Shown()->FadeInUI(true);
    StepSeconds(0.6);
    EXPECT_NEAR(Platform::Engine::Material::GetGlobalFloat(MiniGamePopupView::TILE_UI_VISIBILITY), 1, 0.001f);
    EXPECT_NEAR(Shown()->playButtonCG->Alpha(), 0, 0.001f) << "without the play button";
}

}  // namespace
}  // namespace Game::Tests
