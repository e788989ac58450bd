/*
 * Plays hint button presses against the real hint controllers in a scene with no board, and checks
 * what each press costs. UseHint picks a hint item, then coins, then the offer popup, and sends a
 * pressed event; the fixture's listeners stand in for the board and answer it with a used event.
 * Only that used event takes the price from the inventory and sends the change events the tests
 * read. The recorded lists, the save record and the inventory are shared by the whole test, so the
 * order of presses decides each expected balance.
 */
#include "game/core/hints/HintController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/core/hints/MultipleHintController.h"
#include "game/core/save/ISaveDataController.h"
#include "game/core/save/LevelSaveData.h"
#include "game/core/scene/GameplayButtonConnectorWide.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

// The in-level save controller as the hint controller sees it: the record of the level in play.
class RecordingSaveController final : public ISaveDataController {
public:
    // A game is reported as saved whatever the key, and LoadGameData hands out the record itself
    // by reference, so changes made through it are seen by the test at once.
    bool HasSavedGame(std::string_view) override { return true; }
    ISaveData& LoadGameData() override { return record; }
    // Saving and deleting do nothing because the record lives in memory for as long as the
    // controller does.
    void SaveGameData() override {}
    void DeleteSave() override {}
    void SetSessionCount(int) override {}
    void IncrementPlayTime(float) override {}
    float GetPlayTime() const override { return 0; }
    // Raises the count in the record and counts the call as well, so a test can tell a write by
    // the hint controller from a count it put into the record by hand.
    void IncrementCoinHintUsageCount() override {
        record.IncrementCoinHintUsageCount();
        ++writes;
    }
    std::string GetSaveDataString() const override { return {}; }
    bool HasKey() const override { return true; }

    // Tests edit this between games to act out resuming a level; NewGame passes its address on.
    LevelSaveData record;
    int writes = 0;
};

// The button context of the game screen with both hint controllers, and a board that serves every
// press (its used event carries the press's price) unless told not to.
class HintControllerTest : public Tests::GameFixture {
protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start

    // Fills the project context, which exists before Start builds the scene; that is why tests may
    // add inventory items or set the game mode ahead of Start.
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<SoundManager>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<DailyGameService>().FromNew();
        context.Register<LevelInfo>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    void Start(bool tutorialsDone = true) {
        if (tutorialsDone) {
            Inventory().Add<HintTutorialItem>(1, "test");
            Inventory().Add<MultipleHintTutorialItem>(1, "test");
        }
        BaseHintButtonView* hintView = SpawnView(BaseHintButtonView::MakeTemplate("HintButton"));
        BaseHintButtonView* multipleView =
            SpawnView(BaseHintButtonView::MakeTemplate<MultipleHintButtonView>("MultipleHintButton"));
        // The controllers are NonLazy because they work by listening: the button connector, for
        // one, is never resolved by a test and would otherwise not be there to hear its events.
        // The lambda copies the two view pointers, which are locals of Start.
        MakeScene([hintView, multipleView](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<HintButtonController>().FromNew().WithArguments(hintView).NonLazy();
            context.Register<MultipleHintButtonController>().FromNew().WithArguments(multipleView).NonLazy();
            // Bound under both the interface and its own type, so the hint controller and Save()
            // reach the same object; the writes count depends on that.
            context.Register<RecordingSaveController>().FromNew().To<ISaveDataController>().ToSelf();
            context.Register<HintController>().FromNew().NonLazy();
            context.Register<MultipleHintController>().FromNew().NonLazy();
            context.Register<GameplayButtonConnectorWide>().FromNew().To<BaseButtonConnector>().NonLazy();
        });
        auto serve = Lanmere::Tandrel::Listener<void(const HintButtonPressedEvent&)>::FromCallable(
            [this](const HintButtonPressedEvent& press) {
                // The press's source and price data are passed on unchanged, since the charge is
                // worked out from them. The flag is read at each press, so a test can turn the
                // board off after Start.
                if (serves) Current().SendEvent(HintUsedEvent{{}, 0, 0, nullptr, nullptr, {}, press.Source,
                                                              press.baseHintUsageConsumableData},
                                                nullptr);
            });
        auto serveMultiple = Lanmere::Tandrel::Listener<void(const MultipleHintButtonPressedEvent&)>::FromCallable(
            [this](const MultipleHintButtonPressedEvent& press) {
                if (serves) Current().SendEvent(MultipleHintUsedEvent{{}, {}, nullptr, {}, press.Source,
                                                                      press.baseHintUsageConsumableData, press.IsTutorial},
                                                nullptr);
            });
        Current().FollowEvent<HintButtonPressedEvent>(serve, nullptr);
        Current().FollowEvent<MultipleHintButtonPressedEvent>(serveMultiple, nullptr);
        // The recorders return references to lists that keep growing, so these pointers show later
        // events without being fetched again.
        changes = &RecordEvents<ConsumableItemChangedEvent>();
        visuals = &RecordEvents<UpdateConsumableItemVisuallyEvent>();
        offers = &RecordEvents<OfferPopupOpenEvent>();
        NewGame();
    }
    // A live copy of a button view template.
    static BaseHintButtonView* SpawnView(const BaseHintButtonView& prefab) {
        // Instantiates the template's whole game object and returns the view component of the
        // copy, leaving the template untouched.
        return Platform::Engine::GameObject::Instantiate(prefab.GetGameObject()).GetComponent<BaseHintButtonView>();
    }
    // Also serves to restart within a test: the event carries a pointer to the live record, so a
    // count edited just before is what the new game resumes from.
    void NewGame() {
        Current().SendEvent(NewGameEvent{{}, nullptr, &Save().record}, nullptr);
    }

    // Sets a remote config value as if it had been fetched. The tests call it before Start, so the
    // value is there when the controllers are built and the first price is worked out.
    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }
    PlayerInventory& Inventory() { return Resolve<PlayerInventory>(); }
    RecordingSaveController& Save() { return Resolve<RecordingSaveController>(); }
    HintController& Hints() { return Resolve<HintController>(); }
    MultipleHintController& MultipleHints() { return Resolve<MultipleHintController>(); }
    std::vector<std::string_view>& Sounds() { return played_.sounds; }

    // False makes the board ignore presses: the pressed event still goes out, but no used event
    // follows.
    bool serves = true;
    const std::vector<ConsumableItemChangedEvent>* changes = nullptr;
    const std::vector<UpdateConsumableItemVisuallyEvent>* visuals = nullptr;
    const std::vector<OfferPopupOpenEvent>* offers = nullptr;
};

// Compares every field with EXPECT, so one wrong value does not hide the others. Logging must stay
// enabled for each change checked here. The reason id is a string because some modes join two
// numbers in it, as in "3,1".
void ExpectChange(const ConsumableItemChangedEvent& change, const std::string& screen, const std::string& item,
                  ConsumableSource reason, int before, int after, const std::string& reasonId) {
    EXPECT_EQ(change.Screen, screen);
    EXPECT_EQ(change.Item, item);
    EXPECT_EQ(change.Reason, reason);
    EXPECT_EQ(change.InitialValue, before);
    EXPECT_EQ(change.Final, after);
    EXPECT_EQ(change.ReasonId, reasonId);
    EXPECT_FALSE(change.DisableLogging);
}

// Two items pay for two presses, 2 to 1 and 1 to 0, and the coin price of 80 is not touched while
// an item is left.
TEST_F(HintControllerTest, HintItemsGoFirstThenTheOfferOpens) {
    Remote("hint_coin_value", "80");
    Start();
    Inventory().Add<HintItem>(2, "test");
    Hints().UseHint();
    Hints().UseHint();
    EXPECT_EQ(Inventory().Get<HintItem>(), 0);
    ASSERT_EQ(changes->size(), 2u);
    ExpectChange((*changes)[0], "Game", "Hint", ConsumableSource::Booster, 2, 1, "1");
    ExpectChange((*changes)[1], "Game", "Hint", ConsumableSource::Booster, 1, 0, "1");
    ASSERT_EQ(visuals->size(), 2u);
    EXPECT_EQ((*visuals)[1].Final, 0);
    // The button's state follows the item count, so it turns to NoHint as soon as the last item is
    // gone.
    EXPECT_EQ(Resolve<HintButtonController>().GetHintButtonState(), HintButtonState::NoHint);
    EXPECT_TRUE(offers->empty());
    Hints().UseHint();   // no item, no coins
    ASSERT_EQ(offers->size(), 1u);
    EXPECT_TRUE((*offers)[0].IsUserPrompted);
    // The press that opened the offer took nothing, so the list has not grown.
    EXPECT_EQ(changes->size(), 2u);
}

// Each coin hint moves one step along the price list, and the last price repeats once the list
// runs out. From 100 coins the four presses leave 90, 70, 40 and 10.
TEST_F(HintControllerTest, CoinPricesFollowTheAdaptiveListAndResumeFromTheSave) {
    Remote("hint_coin_value_adaptive", R"({"prices":[10,20,30]})");
    Start();
    Inventory().Add<CoinItem>(100, "test");
    EXPECT_EQ(Resolve<HintButtonController>().HintCoinPrice(), 10);
    for (int i = 0; i < 4; ++i) Hints().UseHint();
    EXPECT_EQ(Inventory().Get<CoinItem>(), 100 - 10 - 20 - 30 - 30);
    ASSERT_EQ(changes->size(), 4u);
    ExpectChange((*changes)[0], "Game", "MainCurrency", ConsumableSource::Booster, 100, 90, "1");
    ExpectChange((*changes)[3], "Game", "MainCurrency", ConsumableSource::Booster, 40, 10, "1");
    // Every coin hint is written to the save once, which is what lets a resumed level find its
    // place in the price list.
    EXPECT_EQ(Save().writes, 4);
    EXPECT_EQ(Hints().CoinHintUsageCount(), 4);
    EXPECT_EQ(Resolve<HintButtonController>().HintCoinPrice(), 30);
    Hints().UseHint();   // 10 coins left, 30 asked
    EXPECT_EQ(offers->size(), 1u);

    // Resuming a level with one coin hint bought continues from the second price; a new level
    // starts from the first.
    Save().record.CoinHintUsageCount = 1;
    // The count is the index into the list: 1 picks the second entry, 20, and 0 picks 10 again.
    NewGame();
    EXPECT_EQ(Hints().HintUsedCoinCount(), 20);
    Save().record.CoinHintUsageCount = 0;
    NewGame();
    EXPECT_EQ(Resolve<HintButtonController>().HintCoinPrice(), 10);
}

// The price falls back to 0, so a player with no items and no coins is still served instead of
// being shown the offer. The change event is sent all the same, from 0 to 0.
TEST_F(HintControllerTest, WithoutAnyPriceKeyAHintCostsNothing) {
    Start();
    Hints().UseHint();
    ASSERT_EQ(changes->size(), 1u);
    ExpectChange((*changes)[0], "Game", "MainCurrency", ConsumableSource::Booster, 0, 0, "1");
}

// With the board ignoring the press, the 100 coins stay and no change is reported, because the
// charge waits for the used event.
TEST_F(HintControllerTest, OnlyTheUsedEventIsCharged) {
    Remote("hint_coin_value", "25");
    Start();
    Inventory().Add<CoinItem>(100, "test");
    serves = false;
    Hints().UseHint();
    EXPECT_EQ(Inventory().Get<CoinItem>(), 100);
    EXPECT_TRUE(changes->empty());
    EXPECT_EQ(Hints().CoinHintUsageCount(), 1);   // the count and price advance at the press
}

// The tutorial press is told apart by its source, both in the pressed event and in the reason of
// the change. It takes an item from the normal stock, so the single hint is gone and the second
// press falls through to coins.
TEST_F(HintControllerTest, TheFirstPressBeforeTheTutorialIsDoneIsTheTutorialsAndTakesOneItem) {
    Start(false);
    Inventory().Add<HintItem>(1, "test");
    Inventory().Add<MultipleHintItem>(3, "test");
    Inventory().Add<CoinItem>(500, "test");
    const auto& presses = RecordEvents<HintButtonPressedEvent>();
    Hints().UseHint();
    Hints().UseHint();   // an ordinary press: coins now
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].Source, HintUsageSource::BoosterTutorial);
    EXPECT_EQ(presses[1].Source, HintUsageSource::HintButton);
    ExpectChange((*changes)[0], "Game", "Hint", ConsumableSource::BoosterTutorial, 1, 0, "1");
    EXPECT_EQ((*changes)[1].Item, "MainCurrency");
    // The 500 coins added above do not count here: NoHint means no hint item, even when the player
    // can pay.
    EXPECT_EQ(Resolve<HintButtonController>().GetHintButtonState(), HintButtonState::NoHint);

    // The multiple hint has a tutorial of its own, still open although the single hint's is done.
    // Its change lands in the same list after the two above, hence back() below.
    const auto& multiple = RecordEvents<MultipleHintButtonPressedEvent>();
    MultipleHints().UseHint();
    ASSERT_EQ(multiple.size(), 1u);
    EXPECT_TRUE(multiple[0].IsTutorial);
    EXPECT_EQ(multiple[0].Source, MultipleHintUsageSource::BoosterTutorial);
    ExpectChange(changes->back(), "Game", "MultipleHint", ConsumableSource::BoosterTutorial, 3, 2, "2");
    // The badge shows the stock after the tutorial took one of three.
    EXPECT_EQ(Resolve<MultipleHintButtonController>().BadgeText()->GetText(), "2");
    EXPECT_EQ(Resolve<MultipleHintButtonController>().GetHintButtonState(), HintButtonState::HasHint);
}

// A hint given as a reward goes through the same used event as a paid one, so its source alone
// must keep the inventory from being charged.
TEST_F(HintControllerTest, FreeHintsPlayTheSoundAndChangeNothing) {
    Start();
    Inventory().Add<HintItem>(2, "test");
    for (HintUsageSource source : {HintUsageSource::CellFound, HintUsageSource::ExtraWordReward}) {
        // The event names HintItem as its consumable on purpose: the stock of 2 must hold even so.
        Current().SendEvent(HintUsedEvent{{}, 0, 0, nullptr, nullptr, {}, source, {-1, &Platform::TypeOf<HintItem>()}},
                            nullptr);
    }
    Current().SendEvent(MultipleHintUsedEvent{{}, {}, nullptr, {}, MultipleHintUsageSource::ExtraWordReward, {}, false},
                        nullptr);
    EXPECT_EQ(Inventory().Get<HintItem>(), 2);
    EXPECT_TRUE(changes->empty());
    // The whole list is compared, so Start and the new game must not have played any sound before
    // these three.
    EXPECT_EQ(Sounds(), (std::vector<std::string_view>{"PlayHintUse", "PlayHintUse", "PlayMoonlightHintUse"}));
}

// The order is the same as for single hints: the item pays first (1 to 0), then coins at the
// remote price (200 - 150 = 50), and the 50 left do not cover a third press, so the offer opens.
TEST_F(HintControllerTest, MultipleHintsTakeAnItemThenTheirRemotePriceThenOpenTheOffer) {
    Remote("multiple_hint_parameters", R"({"unlockLevel":10,"price":150,"tutorialHintCount":1})");
    Start();
    Inventory().Add<MultipleHintItem>(1, "test");
    Inventory().Add<CoinItem>(200, "test");
    // The coin price is reported even while an item would pay for the next press.
    EXPECT_EQ(MultipleHints().HintUsedCoinCount(), 150);
    MultipleHints().UseHint();
    MultipleHints().UseHint();
    ASSERT_EQ(changes->size(), 2u);
    ExpectChange((*changes)[0], "Game", "MultipleHint", ConsumableSource::Booster, 1, 0, "2");
    ExpectChange((*changes)[1], "Game", "MainCurrency", ConsumableSource::Booster, 200, 50, "2");
    MultipleHints().UseHint();
    EXPECT_EQ(offers->size(), 1u);
}

// The reason id of a paid hint in each mode.
struct ReasonCase {
    GameMode mode;
    // Matters only in the arena rows, where it decides the first number of the reason id: 2 when
    // timed, 1 when not.
    bool timedArena;
    // The daily stage being played, counted from 1.
    int stage;
    std::string screen;
    std::string hintReason;
    std::string multipleReason;
};
// Takes the parameter through WithParamInterface because the fixture already derives from the test
// base class; TestWithParam would bring in a second one.
class HintReasonTest : public HintControllerTest, public ::testing::WithParamInterface<ReasonCase> {};

// The last number of the id tells the booster, 1 for a single hint and 2 for a multiple one.
// Outside the plain game mode a number for the stage or arena kind comes before it.
TEST_P(HintReasonTest, PaidHintsNameTheirModeAndStage) {
    LevelInfo::SetGameMode(GetParam().mode);
    Start();
    Tests::SetArenaParameters(GetParam().timedArena);
    // The service stores finished stages, one less than the stage in play: for stage 3 it holds 2,
    // and the ids become "3,1" and "3,2".
    Resolve<DailyGameService>().Data().CompletedStageCount = GetParam().stage - 1;
    Inventory().Add<HintItem>(1, "test");
    Inventory().Add<MultipleHintItem>(1, "test");
    Hints().UseHint();
    MultipleHints().UseHint();
    ASSERT_EQ(changes->size(), 2u);
    ExpectChange((*changes)[0], GetParam().screen, "Hint", ConsumableSource::Booster, 1, 0, GetParam().hintReason);
    ExpectChange((*changes)[1], GetParam().screen, "MultipleHint", ConsumableSource::Booster, 1, 0,
                 GetParam().multipleReason);
}
INSTANTIATE_TEST_SUITE_P(Modes, HintReasonTest,
                         ::testing::Values(ReasonCase{GameMode::Game, false, 1, "Game", "1", "2"},
                                           ReasonCase{GameMode::DailyMeta, false, 3, "DailyMeta", "3,1", "3,2"},
                                           ReasonCase{GameMode::Arena, true, 1, "Arena", "2,1", "2,2"},
                                           ReasonCase{GameMode::Arena, false, 1, "Arena", "1,1", "1,2"}));

// The items are added before Start, so the buttons find their stock when the game begins. Here the
// presses go through the buttons themselves instead of UseHint, which proves the connector's
// wiring.
TEST_F(HintControllerTest, TheWideConnectorWiresTheBoosterButtonsAndKeepsThemOffUntilTheContextHasFadedIn) {
    Inventory().Add<HintItem>(2, "test");
    Inventory().Add<MultipleHintItem>(1, "test");
    Start();
    const auto& presses = RecordEvents<HintButtonPressedEvent>();
    const auto& multiplePresses = RecordEvents<MultipleHintButtonPressedEvent>();
    auto& hint = Resolve<HintButtonController>();
    auto& multiple = Resolve<MultipleHintButtonController>();
    // The wheel's creation alone must leave the buttons off; the status event further down is what
    // turns them on.
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    EXPECT_EQ(hint.GetHintButtonState(), HintButtonState::HasHint);
    hint.HintView()->Button()->Press();
    EXPECT_TRUE(presses.empty()) << "off until the fade-in has ended";
    Current().SendEvent(SetGameButtonStatusEvent{{}, true}, nullptr);
    hint.HintView()->Button()->Press();
    hint.HintView()->Button()->Press();   // no multi-click guard
    EXPECT_EQ(presses.size(), 2u);
    multiple.HintView()->Button()->Press();
    EXPECT_EQ(multiplePresses.size(), 1u);
    // The same event with false switches both boosters off again.
    Current().SendEvent(SetGameButtonStatusEvent{{}, false}, nullptr);   // the last word was found
    EXPECT_FALSE(hint.IsInteractable());
    EXPECT_FALSE(multiple.IsInteractable());
}

}  // namespace
}  // namespace Game
