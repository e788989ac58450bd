/*
 * Drives the plain claim popup and the gift box popup through whole openings: an event goes to the
 * scene context, time is stepped past the tap delay, the close panel is pressed, and the outcome
 * is read from inventories, saved preferences and recorded events. The scene has to be made before
 * an event is sent, because the popup controllers are registered there. The list in an event
 * decides the cards and reports, while the coins that move are put into the loot chest separately.
 * Recorded event lists are references that go on growing, so a test takes them once and reads them
 * after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/GiftBoxClaimPopupView.h"
#include "game/economy/GiftBoxClaimPopupViewController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/profile/language/LanguageService.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;
using Platform::Engine::Color;

// Given as FadeColor to make an opening tinted; the fade panel is later recognised by its green
// channel, 0.24.
constexpr Color TINT{0.01f, 0.24f, 0.26f, 0.9f};

// A game scene with both claim popups over the project's inventories, reward card templates,
// background and daily quest stand-ins and the app-wide routine host; the player holds 100 coins
// and is at level 30.
class ClaimPopupTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<GiftBoxClaimPopupOpenEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        context.RegisterEvent<FadeUIEvent>();
        // The routine host sits on the project context's object, not on the scene's. The chapter
        // change test destroys the scene context and still expects a hand-over on the next step.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        // Bound under its own type as well as the service's, so the popups get the recorder and a
        // test can resolve the same type to read its calls.
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        context.Register<DailyQuestService>().FromNew();
        context.Register<GameIconConfig>().FromInstance(&icons);
        // The config is registered by address, so a later change to this member still reaches the
        // popups. One test relies on that when it erases the coin template after the scene is
        // made.
        RewardViewTemplates::Fill(rewards);
        context.Register<RewardPrefabConfig>().FromInstance(&rewards);
    }

    // Sets the coins and the level itself once the scene stands, so a test that wants other values
    // must set them after this call; set before it, they would be replaced by 100 and 30.
    void MakeClaimScene() {
        PopupScene([](Context& context) {
            context.RegisterFactory<ClaimPopupView, ClaimPopupFactory>([] { return &ClaimPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IClaimPopupView>>()
                .ToSelf();
            context.Register<ClaimPopupViewController>().FromNew().NonLazy();
            context.RegisterFactory<GiftBoxClaimPopupView, GiftBoxClaimPopupFactory>(
                       [] { return &GiftBoxClaimPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IGiftBoxClaimPopupView>>()
                .ToSelf();
            context.Register<GiftBoxClaimPopupViewController>().FromNew().NonLazy();
        });
        SetCoins(100);
        SetLevel(30);
    }

    // Reaches the target by adding the difference, which may be negative: with 350 coins held,
    // SetCoins(100) adds -250.
    void SetCoins(int coins) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<CoinItem>(coins - player.Get<CoinItem>(), "test");
    }
    void SetLevel(int level) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(level - player.Get<LevelNumberItem>(), "test");
    }
    LootChestInventory& Chest() { return Resolve<LootChestInventory>(); }

    // Builds the event and nothing more: no goods enter the chest, so a test that expects coins to
    // move adds them through Chest(). Screen, FadeGame and FadeColor keep their defaults, and the
    // tests that need them set them on the returned event.
    static ClaimPopupOpenEvent Claim(std::vector<std::pair<ItemType, std::int32_t>> items, bool onTop = true) {
        ClaimPopupOpenEvent event;
        event.ItemList = std::move(items);
        event.TitleTextKey = "HintRewardedClaimTitle1";
        event.ClaimReasonId = "reason";
        event.ConsumableSource = ConsumableSource::IAP;
        event.HasFade = true;
        event.OnTop = onTop;
        event.Order = 105;
        return event;
    }
    // The flag switches between two whole set-ups. Tinted is the daily quest's box: on top, order
    // 110, coloured fade, game not faded. Untinted is the admin panel's: not on top, so it waits
    // for its step in the stream, with order 105 and FadeGame on.
    static GiftBoxClaimPopupOpenEvent Box(std::vector<std::pair<ItemType, std::int32_t>> items, bool tinted) {
        GiftBoxClaimPopupOpenEvent event;
        event.ItemList = std::move(items);
        event.TitleTextKey = "HintRewardedClaimTitle1";
        event.ClaimReasonId = "GiftBox";
        event.Screen = tinted ? "DailyQuest" : "AdminPanel";
        event.ConsumableSource = tinted ? ConsumableSource::DailyQuest : ConsumableSource::Admin;
        event.HasFade = true;
        event.OnTop = tinted;
        event.FadeGame = !tinted;
        event.Order = tinted ? 110 : 105;
        if (tinted) event.FadeColor = TINT;
        return event;
    }
    template <class E>
    void Send(const E& event) {
        Current().SendEvent(event, nullptr);
    }

    ClaimPopupViewController& Claims() { return Resolve<ClaimPopupViewController>(); }
    GiftBoxClaimPopupViewController& Boxes() { return Resolve<GiftBoxClaimPopupViewController>(); }
    template <class C>
    static ViewState State(C& popup) {
        // A missing operator counts as Closed, so a test can ask for the state while no popup is
        // up.
        return popup.viewOperator() != nullptr ? popup.viewOperator()->State() : ViewState::Closed;
    }
    // Gives null when no view is up; tests that use the result unchecked depend on the popup being
    // open at that point.
    ClaimPopupView* ClaimView() { return dynamic_cast<ClaimPopupView*>(Claims().view()); }
    GiftBoxClaimPopupView* BoxView() { return dynamic_cast<GiftBoxClaimPopupView*>(Boxes().view()); }

    // Taps the claim popup that shows (nothing happens while it does not take the tap) and lets it
    // close.
    template <class V>
    void Tap(V* view, int frames = 30) {
        // The assertion leaves only this helper: a null view is recorded as a failure and the
        // calling test carries on.
        ASSERT_NE(view, nullptr);
        view->closeButtonPanel->Press();
        StepFrames(frames);
    }
    void StepSeconds(double seconds) {
        // The small tolerance guards the step count against rounding. For 1.2 s the loop should
        // make 24 steps of 0.05, but the running sum may land a hair below 1.2, and a bare
        // comparison would then add a 25th step.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
    }

    GameIconConfig icons;
    RewardPrefabConfig rewards;
};

// Holds the three parts of a change event that differ from case to case; the defaulted equality
// lets whole vectors of reports be compared in one check.
struct Report {
    std::string item;
    int initial;
    int final;
    bool operator==(const Report&) const = default;
};

TEST_F(ClaimPopupTest, TheTapHandsTheWholeChestOverAndReportsEachListedItem) {
    struct Case {
        const char* name;
        std::vector<std::pair<ItemType, std::int32_t>> list;
        int chestCoins;   // waiting in the chest besides the list
        ConsumableSource source;
        std::vector<Report> reports;
        int coins;   // the player's coins afterwards
    };
    // The listed amount sets the report and the chest sets what moves. With 400 in the chest and
    // 250 listed, all 400 move, so the player ends at 500 and the report runs from 500 - 250 = 250
    // to 500. The koi tokens are never put in the chest, so the player still holds 0 and the
    // report starts at 0 - 3 = -3. With the daily quest as source the same tokens give no report,
    // and an empty list still moves 250 coins.
    const std::vector<Case> cases = {
        {"250 coins", {{ItemType::Coin, 250}}, 250, ConsumableSource::IAP, {{"MainCurrency", 100, 350}}, 350},
        {"more in the chest", {{ItemType::Coin, 250}}, 400, ConsumableSource::IAP, {{"MainCurrency", 250, 500}}, 500},
        {"no ads", {{ItemType::NoAd, 1}}, 0, ConsumableSource::IAP, {{"NoAd", 0, 1}}, 100},
        {"koi tokens", {{ItemType::KoiToken, 3}}, 0, ConsumableSource::IAP, {{"KoiToken", -3, 0}}, 100},
        {"daily-quest koi tokens", {{ItemType::KoiToken, 3}}, 0, ConsumableSource::DailyQuest, {}, 100},
        {"an empty list", {}, 250, ConsumableSource::IAP, {}, 350},
    };
    MakeClaimScene();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the player's coins are put back to 100 each time; the
        // chest needs no reset because each hand-over empties it.
        SetCoins(100);
        Chest().Add<CoinItem>(c.chestCoins, "test");
        ClaimPopupOpenEvent event = Claim(c.list);
        event.ConsumableSource = c.source;
        // The recorded list runs on through all cases; this index marks where the current case's
        // reports begin.
        const std::size_t before = changed.size();
        Send(event);
        // Longer than the 1.0 s that a plain claim refuses the tap at level 30, so the press that
        // follows is accepted.
        StepSeconds(1.2);
        Tap(ClaimView());
        EXPECT_EQ(State(Claims()), ViewState::Closed);
        std::vector<Report> reports;
        for (std::size_t i = before; i < changed.size(); ++i) {
            reports.push_back({changed[i].Item, changed[i].InitialValue, changed[i].Final});
            EXPECT_EQ(changed[i].ReasonId, "reason");
            EXPECT_EQ(changed[i].Reason, c.source);
            EXPECT_EQ(changed[i].Screen, "Game");
            // Both lists grow in step, which makes index i the same report in each. The size check
            // comes first because the lines below index the second list without a bound.
            ASSERT_EQ(visual.size(), changed.size());
            EXPECT_EQ(visual[i].Item, changed[i].Item);
            EXPECT_EQ(visual[i].InitialValue, changed[i].InitialValue);
            EXPECT_EQ(visual[i].Final, changed[i].Final);
        }
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), c.coins);
        EXPECT_EQ(App().Preferences().GetString("SoviLootChest.SoviCoin", ""), "0000000000") << "the chest is empty";
    }
    // Each item's two reports come together, the change first.
    ASSERT_GE(EventOrder().size(), 2u);
    EXPECT_EQ(EventOrder()[0], "ConsumableItemChangedEvent");
    EXPECT_EQ(EventOrder()[1], "UpdateConsumableItemVisuallyEvent");
}

// The event's Screen is left unset here, so the reported name has to come from the loaded scene.
// An empty scene is registered under "Menu" to give LoadMenu something to load, and two frames let
// it finish before the popups are made.
TEST_F(ClaimPopupTest, AnEmptyScreenIsTheMenuInTheMenuScene) {
    App().Scenes().Register("Menu", [] {});
    SceneController::LoadMenu();
    StepFrames(2);
    MakeClaimScene();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    Chest().Add<CoinItem>(10, "test");
    Send(Claim({{ItemType::Coin, 10}}));
    StepSeconds(1.2);
    Tap(ClaimView());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Screen, "Menu");
}

TEST_F(ClaimPopupTest, AChapterChangeHandsOverOneFrameAfterTheCloseEvenWhenTheSceneIsGone) {
    MakeClaimScene();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    Chest().Add<CoinItem>(250, "test");
    ClaimPopupOpenEvent event = Claim({{ItemType::Coin, 250}});
    event.Screen = "ChapterChange";
    bool closed = false;
    event.OnClose = [&closed] { closed = true; };
    Send(event);
    StepSeconds(1.2);
    // Pressed directly because Tap would run 30 frames, well past the single frame under test. The
    // loop below stops on the very step in which OnClose ran, when nothing may have been handed
    // over yet.
    ClaimView()->closeButtonPanel->Press();
    while (!closed) Step();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 100) << "not yet";
    // The scene context goes before the step that hands the goods over. The player inventory can
    // still be resolved afterwards because it is registered with the project, not with the scene.
    Current().Destroy();   // the scene step that closed it goes on to another scene
    Step();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Screen, "ChapterChange");
    EXPECT_EQ(changed[0].Final, 350);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 350);
}

TEST_F(ClaimPopupTest, TheTapIsTakenOnlyAfterTheLevelsDelayInUnscaledTime) {
    MakeClaimScene();
    // At a quarter of normal speed the two clocks drift far apart: after 2.55 s of real steps only
    // about 0.64 s of scaled time has passed, so a delay counted in scaled time would still refuse
    // the second tap.
    App().SetTimeScale(0.25);
    // Levels 5 and 6 stand on either side of the change from the long delay to the short one.
    for (const auto& [level, delay] : {std::pair{5, 2.5}, std::pair{6, 1.0}}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        Send(Claim({{ItemType::Hint, 1}}));
        // Stops 0.15 s short of the delay, at 2.35 s or 0.85 s. After the refused press, five
        // frames and another 0.2 s carry the clock past it.
        StepSeconds(delay - 0.15);
        ClaimView()->closeButtonPanel->Press();
        StepFrames(5);
        EXPECT_NE(State(Claims()), ViewState::Closed) << "refused";
        StepSeconds(0.2);
        // Thirty frames hold only a quarter of their usual scaled time here, so the same amount
        // would take 120; 150 leaves some to spare for whatever part of the closing follows the
        // time scale.
        Tap(ClaimView(), 150);
        EXPECT_EQ(State(Claims()), ViewState::Closed);
    }
}

TEST_F(ClaimPopupTest, CardsTakeTheirCountAndTypeScalesAndTheirAmountTexts) {
    MakeClaimScene();
    // The claim is on top and opens inside Send, which is why the view can be read below without
    // stepping a frame.
    Send(Claim({{ItemType::Hint, 5}, {ItemType::MultipleHint, 2}, {ItemType::KoiToken, 3}}));
    // This reference belongs to the open view: it is used up to the tap that closes it, and the
    // next claim's cards are looked up afresh.
    const auto& cards = ClaimView()->RewardViews();
    ASSERT_EQ(cards.size(), 3u);
    // Three cards take a count scale of 0.85, and the multiple hint's own factor multiplies it:
    // 0.85 x 1.1764 is just under 1.0. With two cards, further down, the count scale is 1.0.
    const float scales[] = {0.85f, 0.85f * 1.1764f, 0.85f};
    const char* texts[] = {"x5", "x2", "x3"};   // the hint and koi token cards mark their own amounts
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->RewardAmountText()->GetText(), texts[i]) << i;
        // On the popup's dark fade the amount is written in the title's light ink.
        const auto ink = cards[i]->RewardAmountText()->GetColor();
        const auto title = ClaimView()->headerText->GetColor();
        EXPECT_NEAR(ink.r, title.r, 0.01f) << i;
        EXPECT_NEAR(ink.g, title.g, 0.01f) << i;
        EXPECT_NEAR(ink.b, title.b, 0.01f) << i;
        // A weighted brightness in which white gives 1.0 and a mid grey 0.5, so the ink must be
        // clearly lighter than mid grey as well as equal to the title's.
        EXPECT_GT(0.3f * ink.r + 0.59f * ink.g + 0.11f * ink.b, 0.6f) << i;
    }
    EXPECT_EQ(ClaimView()->headerText->GetText(), "A gift for your patience!");
    StepSeconds(1.2);
    // The cards' scales once their appearances (the multiple hint grows from 0.6) have ended.
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_NEAR(cards[i]->rewardRectTransform->LocalScale().x, scales[i], 1e-4) << i;
    Tap(ClaimView());

    Send(Claim({{ItemType::TempleStone, 4}, {ItemType::Coin, 250}}));
    ASSERT_EQ(ClaimView()->RewardViews().size(), 2u);
    EXPECT_NEAR(ClaimView()->RewardViews()[0]->rewardRectTransform->LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(ClaimView()->RewardViews()[0]->RewardAmountText()->GetText(), "x4");
    // The coin card writes the bare number, unlike the cards that put an x before theirs.
    EXPECT_EQ(ClaimView()->RewardViews()[1]->RewardAmountText()->GetText(), "250");
    StepSeconds(1.2);
    EXPECT_EQ(played_.sounds.back(), "PlayCoinClaimPageOpening") << "the opening sound at 0.45 s";
    Tap(ClaimView());

    Send(Box({{ItemType::KoiToken, 3}}, false));
    // The untinted box is not on top, so it opens from the stream and needs a few frames before
    // its view exists.
    StepFrames(3);
    ASSERT_EQ(BoxView()->RewardViews().size(), 1u);
    EXPECT_EQ(BoxView()->RewardViews()[0]->RewardAmountText()->GetText(), "x3") << "the card's own mark, no other";
    StepSeconds(0.5);
    EXPECT_EQ(played_.sounds.back(), "PlayClaimPageOpening");
}

// The amounts under a claim popup's icons, in its title's ink and light enough for the dark fade.
template <class V>
void ExpectAmountsInTheTitlesLightInk(V* view, const char* what) {
    ASSERT_NE(view, nullptr) << what;
    // Both kinds of popup are sent the same two goods, so a missing card fails here instead of
    // leaving the loop with less to check.
    ASSERT_EQ(view->RewardViews().size(), 2u) << what;
    const Color title = view->headerText->GetColor();
    for (const BaseRewardView* card : view->RewardViews()) {
        const Color ink = card->RewardAmountText()->GetColor();
        const std::string amount = card->RewardAmountText()->GetText();
        EXPECT_NEAR(ink.r, title.r, 0.01f) << what << " " << amount;
        EXPECT_NEAR(ink.g, title.g, 0.01f) << what << " " << amount;
        EXPECT_NEAR(ink.b, title.b, 0.01f) << what << " " << amount;
        EXPECT_GT(0.3f * ink.r + 0.59f * ink.g + 0.11f * ink.b, 0.6f) << what << " " << amount;
    }
}

// Mended: the gift box's and a tinted claim's amounts were left in the cards' dark ink on the
// quest's dark tint; every claim popup now writes them in its title's light ink.
TEST_F(ClaimPopupTest, EveryClaimWritesItsAmountsInTheTitlesLightInkTintedOrNot) {
    MakeClaimScene();
    const std::vector<std::pair<ItemType, std::int32_t>> goods = {{ItemType::Coin, 50}, {ItemType::KoiToken, 3}};
    // The tinted box runs first, so the plain one after it would also show a colour carried over
    // from the earlier opening.
    for (const bool tinted : {true, false}) {
        Send(Box(goods, tinted));
        StepFrames(3);
        ExpectAmountsInTheTitlesLightInk(BoxView(), tinted ? "tinted gift box" : "plain gift box");
        StepSeconds(1.2);
        // Each box is closed before the next is sent; otherwise the next one would find the popup
        // still in use.
        Tap(BoxView());
    }
    ClaimPopupOpenEvent claim = Claim(goods);
    claim.FadeColor = TINT;
    Send(claim);
    StepFrames(3);
    ExpectAmountsInTheTitlesLightInk(ClaimView(), "tinted claim");
}

// Mended: each request keeps its own payload, so a second claim that arrives while the first waits
// or shows no longer takes the first one's close callback and reports away.
TEST_F(ClaimPopupTest, ClaimsThatArriveTogetherEachOpenWithTheirOwnGoodsAndCallbacks) {
    MakeClaimScene();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    std::vector<std::string> closes;
    // A step of the scene stream holds the queue first.
    Lanmere::Tandrel::Stream* held = nullptr;
    // The callback keeps its step and does not end it, so claims queued behind it wait until
    // held->End(). The check that follows shows that the callback has already run by the time
    // AddToStream returns.
    Resolve<IBaseStreamer>().AddToStream([&held](Lanmere::Tandrel::Stream& step) { held = &step; }, 0);
    ASSERT_NE(held, nullptr);

    // Covers both coin claims together, 10 + 20, and the first hand-over takes all of it.
    Chest().Add<CoinItem>(30, "test");
    ClaimPopupOpenEvent first = Claim({{ItemType::Coin, 10}}, false);
    first.OnClose = [&closes] { closes.push_back("first"); };
    ClaimPopupOpenEvent second = Claim({{ItemType::Coin, 20}}, false);
    second.OnClose = [&closes] { closes.push_back("second"); };
    ClaimPopupOpenEvent onTop = Claim({{ItemType::Hint, 1}}, true);
    onTop.OnClose = [&closes] { closes.push_back("on top"); };
    Send(first);
    Send(second);
    StepFrames(3);
    EXPECT_EQ(State(Claims()), ViewState::Closed) << "waits for its step";
    held->End();
    StepFrames(3);
    ASSERT_NE(ClaimView(), nullptr);
    EXPECT_EQ(ClaimView()->RewardViews()[0]->RewardAmountText()->GetText(), "10");
    Send(onTop);   // while the first shows
    // Counts the on-top claim alone; the second claim is still waiting in the stream and is not
    // part of this number.
    EXPECT_EQ(Claims().PendingCount(), 1u);

    std::vector<std::string> amounts;
    // Each round reads the amount on show and then closes it; the next claim opens within the
    // frames that Tap steps, so no extra wait is needed between rounds.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        StepSeconds(1.2);
        ASSERT_NE(ClaimView(), nullptr);
        amounts.push_back(ClaimView()->RewardViews().at(0)->RewardAmountText()->GetText());
        Tap(ClaimView());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"10", "x1", "20"})) << "the on-top claim opens as the first goes";
    EXPECT_EQ(closes, (std::vector<std::string>{"first", "on top", "second"}));
    ASSERT_EQ(changed.size(), 3u);
    // The first claim lists 10 but moves all 30, so it ends at 100 + 30 = 130. The second coin
    // claim finds the chest empty and still ends at 130, and its start is worked back as 130 - 20
    // = 110. Between the two lies the hint's report.
    EXPECT_EQ(changed[0].Final, 130) << "the first hand-over moves the whole chest";
    EXPECT_EQ(changed[2].InitialValue, 110);
    EXPECT_EQ(State(Claims()), ViewState::Closed);
}

TEST_F(ClaimPopupTest, AQueuedClaimWaitsForItsStepAndClosingFadesBackAndResumesTheBackground) {
    MakeClaimScene();
    const auto& fades = RecordEvents<FadeUIEvent>();
    auto& background = Resolve<Tests::RecordingBackgroundAnimationService>();
    ClaimPopupOpenEvent event = Claim({{ItemType::Hint, 1}}, false);
    event.FadeGame = true;
    Send(event);
    // The claim is not on top, so its step must start before there is a held stream or a fade
    // panel to look at.
    StepFrames(2);
    ASSERT_NE(Claims().HeldStream(), nullptr);
    ASSERT_NE(Claims().Fade(), nullptr) << "its own fade panel";
    StepSeconds(1.2);
    Tap(ClaimView());
    // The whole list is compared, so an extra, missing or reordered call to the background fails
    // the test.
    EXPECT_EQ(background.calls, (std::vector<std::string>{"pause", "slow down", "speed up", "resume"}))
        << "the opening slows the background's particles at 0.45 s";
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].fade, 1.0f);
    EXPECT_EQ(fades[0].duration, 0.25f);
    EXPECT_EQ(fades[0].from, 0.0f);
    EXPECT_FALSE(fades[0].withBg);
    EXPECT_EQ(Claims().HeldStream(), nullptr) << "the step ended";

    // The same recorded list is read again below: a claim without FadeGame must leave it at one
    // entry.
    Send(Claim({{ItemType::Hint, 1}}));   // FadeGame off
    StepSeconds(1.2);
    Tap(ClaimView());
    EXPECT_EQ(fades.size(), 1u);
}

// Mended: a tinted opening's settings belong to it alone; a plain claim after it has the level's tap
// delay, its own colours and an untinted fade panel again.
TEST_F(ClaimPopupTest, ATintedClaimHoldsTheDailyQuestAndAPlainOneAfterItStartsAfresh) {
    MakeClaimScene();
    auto& quest = Resolve<DailyQuestService>();
    ClaimPopupOpenEvent tinted = Claim({{ItemType::Hint, 1}});
    tinted.FadeColor = TINT;
    Send(tinted);
    // Read straight after Send, so the block has to be in place as soon as the claim arrives,
    // before a frame has run.
    EXPECT_TRUE(quest.IsSubPopupBlocking());
    StepFrames(30);
    Platform::Engine::Image* fadeImage = Claims().Fade()->FadeView()->FadeImage();
    EXPECT_NEAR(fadeImage->GetColor().g, TINT.g, 1e-3) << "tinted";
    // A tinted claim accepts the tap without the level's delay, so no 1.2 s wait comes before it.
    Tap(ClaimView());   // taken at once
    EXPECT_EQ(State(Claims()), ViewState::Closed);
    EXPECT_FALSE(quest.IsSubPopupBlocking());

    Send(Claim({{ItemType::Hint, 1}}));
    // 1.0 s is the plain delay at level 30, the level that MakeClaimScene set.
    EXPECT_FLOAT_EQ(Claims().GetOpeningDuration(), 1.0f);
    StepFrames(30);
    EXPECT_NEAR(Claims().Fade()->FadeView()->FadeImage()->GetColor().g,
                Resolve<ColorProvider>().GetColor(ColorType::TutorialFadePanel).g, 1e-3);
    const Color header = Resolve<ColorProvider>().GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100);
    EXPECT_NEAR(ClaimView()->headerText->GetColor().r, header.r, 1e-3) << "the plain colours: light on the dark fade";
    EXPECT_NEAR(ClaimView()->headerText->GetColor().b, header.b, 1e-3);
    // The same press at about the same age closed the tinted claim above; here it must be refused,
    // because the plain delay applies again.
    ClaimView()->closeButtonPanel->Press();
    StepFrames(5);
    EXPECT_NE(State(Claims()), ViewState::Closed) << "the plain claim waits for its delay";
    EXPECT_FALSE(quest.IsSubPopupBlocking());
}

TEST_F(ClaimPopupTest, AGoodWithoutACardTemplateShowsNoCardButIsStillHandedOver) {
    MakeClaimScene();
    // Has to happen before the claim is sent, since the cards are made while it opens.
    rewards.rewardPrefabDictionary.erase(ItemType::Coin);
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    Chest().Add<CoinItem>(250, "test");
    Send(Claim({{ItemType::Coin, 250}, {ItemType::Hint, 2}}));
    // Only the hint gets a card, yet two reports are expected below: cards and hand-over work from
    // the list independently.
    EXPECT_EQ(ClaimView()->RewardViews().size(), 1u);
    StepSeconds(1.2);
    Tap(ClaimView());
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].Final, 350);
    Send(Box({{ItemType::Coin, 5}}, false));
    StepFrames(2);
    EXPECT_TRUE(BoxView()->RewardViews().empty());
    int errors = 0;
    int warnings = 0;
    for (const auto& entry : CaptureLog()) {
        // Other log entries are passed over, so the counts cover just the missing coin template.
        // The claim popup reports it as an error and the gift box as a warning.
        if (entry.Message != "No reward prefab found for ItemType: Coin in RewardPrefabConfig.") continue;
        errors += entry.Type == Platform::Engine::LogType::Error;
        warnings += entry.Type == Platform::Engine::LogType::Warning;
    }
    EXPECT_EQ(errors, 1) << "the claim popup";
    EXPECT_EQ(warnings, 1) << "the gift box";
}

TEST_F(ClaimPopupTest, AGiftBoxCallsItsOpenedAtOnceReportsEveryItemAndCountsItsTaps) {
    MakeClaimScene();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    std::vector<std::string> calls;
    // An admin box waits in the stream; the daily quest's tinted box arrives meanwhile.
    Lanmere::Tandrel::Stream* held = nullptr;
    // Holds the stream so that the admin box, which is not on top, has to wait, while the tinted
    // box opens past it.
    Resolve<IBaseStreamer>().AddToStream([&held](Lanmere::Tandrel::Stream& step) { held = &step; }, 0);
    GiftBoxClaimPopupOpenEvent admin = Box({{ItemType::Hint, 1}}, false);
    // Replaces the "GiftBox" reason that Box gives; the tap count at the end depends on this
    // difference.
    admin.ClaimReasonId = "AdminGift";
    admin.OnClose = [&calls] { calls.push_back("admin closed"); };
    Send(admin);
    GiftBoxClaimPopupOpenEvent quest = Box({{ItemType::KoiToken, 3}}, true);
    quest.OnPopupOpened = [&calls] { calls.push_back("opened"); };
    // Notes how many reports existed when it ran: "closed after 0" shows that the popup's closed
    // callback comes before the item is reported.
    quest.OnPopupClosed = [&calls, &changed] { calls.push_back("closed after " + std::to_string(changed.size())); };
    Send(quest);
    EXPECT_EQ(calls, std::vector<std::string>{"opened"}) << "at receipt";
    EXPECT_EQ(Boxes().Fade(), nullptr) << "never a fade panel of its own";
    StepSeconds(1.2);
    Tap(BoxView());
    // A gift box reports its koi tokens even with the daily quest as source, where the plain claim
    // popup reports none.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Item, "KoiToken");
    EXPECT_EQ(changed[0].Final, Resolve<PlayerInventory>().Get<KoiTokenItem>());
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().koiGiftBoxTaps, 1);

    // Ending the held step lets the admin box open at last; its tap must leave the count of koi
    // gift box taps at 1.
    held->End();
    StepFrames(3);
    StepSeconds(1.2);
    Tap(BoxView());
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed after 0", "admin closed"}));
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().koiGiftBoxTaps, 1) << "not for another reason";
}

}  // namespace
}  // namespace Game::Tests
