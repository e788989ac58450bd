/*
 * Follows the in-level rewarded button from its appearance through a tap to the popup, the ad or a
 * toast, and from the ad's result to the claim. A test sets the remote parameters, calls Enter to
 * build a level scene with the button in it, steps past the delay and taps. No ad plays: the test
 * takes the recorded AdBreakEvent and calls its result callback itself. The player's inventories
 * live in the project context, so popup counts and seen levels carry over from one Enter to the
 * next, while events are recorded anew for each scene. The last test leaves levels aside and
 * checks the load listener of another rewarded button.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/core/scene/InGameRewardedButtonController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LastInGameRewardedSeenLevelItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/RewardedAdPopupOpenedEvent.h"
#include "game/shell/items/InGameRewardedFirstShowItem.h"
#include "game/shell/items/InGameRewardedPopupShownCountItem.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/buttons/RewardedButtonController.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Network.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/monetization/ads/AdCallbacks.h"

namespace Game::Tests {
namespace {

namespace Monetization = Lanmere::Corvane::Monetization;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// The RectTransform comes before the Image because the child is parented through it. Returns the
// Image, from which MakeView gets back to the RectTransform.
Image& ImageChild(GameObject& parent, const char* name) {
    GameObject& child = GameObject::Create(name);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetSizeDelta({20, 20});
    return child.AddComponent<Image>();
}

// The in-level rewarded button in a level scene with text toasts, over the player's inventories and
// the SDK's ad facade (the probe's rewarded ad is always ready once installed).
class InGameRewardedButtonControllerTest : public GameFixture {
protected:
    InGameRewardedButtonControllerTest() {
        ButtonAnimation::Reset();
        // Reachability is a static override, set here so that results do not depend on the
        // machine's network. The destructor removes it with nullopt and also puts the static game
        // mode back, which Enter changes.
        Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~InGameRewardedButtonControllerTest() override {
        Platform::Engine::Network::SetInternetReachability(std::nullopt);
        LevelInfo::SetGameMode(GameMode::Game);
    }
    // Both inventories are bound in the project and not in the scene, which lets the second Enter
    // of a test find what the first one left.
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }

    // Goes before Enter, which sets the button up from these values.
    static void Parameters(const std::string& json) { AdsProbe::Remote("ingame_rewarded_parameters_V4", json); }

    InGameRewardedButtonView& MakeView() {
        GameObject& object = GameObject::Create("InGameRewardedButton");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({56, 56});
        auto& view = object.AddComponent<InGameRewardedButtonView>();
        // One RectTransform serves as both the view's own and its background's, since the button
        // here has no separate background object.
        view.selfRectTransform = &rect;
        view.backGroundRectTransform = &rect;
        view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();
        view.backgroundImage = &object.AddComponent<Image>();
        view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
        view.frontIconImage = &ImageChild(object, "Front");
        view.frontImageRT = view.frontIconImage->GetGameObject().GetComponent<RectTransform>();
        view.backIconImage = &ImageChild(object, "Back");
        view.backImageRT = view.backIconImage->GetGameObject().GetComponent<RectTransform>();
        return view;
    }

    // A level of `level` entered in `mode`: the button set up as the wide connector does.
    InGameRewardedButtonController& Enter(int level, GameMode mode = GameMode::Game) {
        // Mode and level number are in place before the scene is built and the button set up, as
        // both decide whether it is offered.
        LevelInfo::SetGameMode(mode);
        auto& player = Resolve<PlayerInventory>();
        // Add takes a difference, not a new value: going from level 12 to level 4 adds -8.
        player.Add<LevelNumberItem>(level - player.Get<LevelNumberItem>(), "test");
        view_ = &MakeView();
        // A local copy, because a lambda can capture it by value but would need `this` to reach
        // the member.
        auto* view = view_;
        MakeScene([view](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            InstallTextToasts(context);
            context.Register<InGameRewardedButtonController>().FromNew().WithArguments(view).NonLazy();
        });
        // Making the scene only constructs the controller. The separate setup call decides whether
        // the button is active and starts its delay.
        auto& button = Resolve<InGameRewardedButtonController>();
        button.SetupInGameRewardedButton();
        return button;
    }
    // A tap, then (when `settle`) 1.6 s: past the click guard, which gives the button back.
    void Tap(bool settle = true) {
        Platform::Engine::PointerEventData data;
        // Down, up and click in the order a real tap delivers them.
        view_->Button()->OnPointerDown(data);
        view_->Button()->OnPointerUp(data);
        view_->Button()->OnPointerClick(data);
        if (settle) StepFrames(16, 0.1);
    }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }

    // Constructed for each test but inert until Install(): without that call no rewarded ad is
    // ready.
    AdsProbe ads_;
    // The view of the latest Enter; a second Enter replaces it, so a test must not keep the old
    // one for later taps.
    InGameRewardedButtonView* view_ = nullptr;
};

TEST_F(InGameRewardedButtonControllerTest, TheFirstTwoReadyTapsOverAllLevelsOpenThePopupAndTheThirdGoesToTheAd) {
    ads_.Install();
    Parameters(R"({"isActive":1,"minLevel":5,"appearDelay":1,"popupOpenLimit":2,
                   "rewardList":[{"type":3,"amount":40,"weight":1}]})");
    Enter(7);
    const auto& popups = RecordEvents<RewardedAdPopupOpenedEvent>();
    const auto& breaks = RecordEvents<AdBreakEvent>();
    // 3 s leave room for the 1 s delay and the intro that follows it.
    StepFrames(30, 0.1);
    ASSERT_TRUE(view_->ButtonInteractable());
    Tap();
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(Player().Get<InGameRewardedPopupShownCountItem>(), 1);

    // The next level: the count is kept.
    Enter(8);
    // Recorded afresh after Enter, so a size of 1 below means the second popup over both levels,
    // which uses up the limit of 2.
    const auto& laterPopups = RecordEvents<RewardedAdPopupOpenedEvent>();
    const auto& laterBreaks = RecordEvents<AdBreakEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    StepFrames(30, 0.1);
    Tap();
    EXPECT_EQ(laterPopups.size(), 1u);
    EXPECT_TRUE(laterBreaks.empty());
    // No time is stepped after this tap, so the ad's result arrives before the click guard has run
    // out, and it alone gives the button back.
    Tap(false);
    EXPECT_EQ(laterPopups.size(), 1u) << "the limit is reached";
    ASSERT_EQ(laterBreaks.size(), 1u);
    EXPECT_EQ(laterBreaks[0].AdBreakType, AdBreakType::Rewarded);
    ASSERT_NE(laterBreaks[0].Screen, nullptr);
    EXPECT_EQ(laterBreaks[0].Screen->ToString(), "Game");
    EXPECT_FALSE(view_->ButtonInteractable()) << "waits for the ad's result";
    (void)popups;
    (void)breaks;

    // Plays the part of the ad: success frees the button, fades the level UI from 1 to 0 and opens
    // the claim popup with the reward drawn, here the only entry, 40 coins.
    laterBreaks[0].OnRewardedResult(Monetization::RewardedAttemptResult::Success);
    EXPECT_TRUE(view_->ButtonInteractable());
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0].fade, 0);
    EXPECT_FLOAT_EQ(fades[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(fades[0].from, 1);
    EXPECT_FALSE(fades[0].withBg);
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_EQ(claims[0].ItemList.size(), 1u);
    EXPECT_EQ(claims[0].ItemList[0].first, ItemType::Coin);
    EXPECT_EQ(claims[0].ItemList[0].second, 40);
    EXPECT_EQ(claims[0].ConsumableSource, ConsumableSource::InGameRewarded);
    EXPECT_EQ(claims[0].Order, 105);
    EXPECT_TRUE(claims[0].HasFade);
    EXPECT_TRUE(claims[0].FadeGame);
    EXPECT_FALSE(claims[0].OnTop);
    // Either of two titles may come, so both are accepted.
    EXPECT_TRUE(claims[0].TitleTextKey == "HintRewardedClaimTitle1" || claims[0].TitleTextKey == "HintRewardedClaimTitle2");
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 40) << "waiting in the loot chest for the claim";

    Tap();
    ASSERT_EQ(laterBreaks.size(), 2u);
    // Each ad break carries its own callback, so the second result goes through the second event.
    laterBreaks[1].OnRewardedResult(Monetization::RewardedAttemptResult::FailedToPlay);
    EXPECT_TRUE(view_->ButtonInteractable()) << "a failed ad grants nothing and gives the button back";
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(InGameRewardedButtonControllerTest, OfflineOrWithoutALoadedAdATapOnlyTellsSoInAToast) {
    // ads_.Install() is left out on purpose: this test needs the state in which no ad is ready.
    Parameters(R"({"isActive":1,"minLevel":1,"appearDelay":0,"popupOpenLimit":2})");
    Enter(3);
    const auto& popups = RecordEvents<RewardedAdPopupOpenedEvent>();
    StepFrames(10, 0.1);
    Tap();   // no rewarded controller at all: not ready
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    StepFrames(60, 0.1);   // past the toast cooldown
    Tap();
    auto& toasts = Resolve<RecordingTextToasts>();
    // The order tells the causes apart: the first tap was online without an ad, the second
    // offline. Being offline wins, since there was still no ad at that point.
    ASSERT_EQ(toasts.shown.size(), 2u);
    EXPECT_EQ(toasts.shown[0], "The video is still loading, try again soon");
    EXPECT_EQ(toasts.shown[1], "No internet connection");
    EXPECT_TRUE(popups.empty());
    // A tap that ends in a toast uses up none of the popup limit.
    EXPECT_EQ(Player().Get<InGameRewardedPopupShownCountItem>(), 0);
}

TEST_F(InGameRewardedButtonControllerTest, TheFirstRewardOverridesTheWeightsOnceAndAZeroWeightIsNeverDrawn) {
    ads_.Install();
    // A popup limit of 0 sends the first tap straight to the ad. The first reward has weight 0 and
    // is still granted, so its weight plays no part.
    Parameters(R"({"isActive":1,"minLevel":1,"appearDelay":0,"popupOpenLimit":0,"firstRewardEnabled":true,
                   "firstReward":{"type":4,"amount":2,"weight":0},
                   "rewardList":[{"type":3,"amount":25,"weight":1},{"type":4,"amount":1,"weight":0},
                                 {"type":0,"amount":1,"weight":3}]})");
    Enter(3);
    const auto& breaks = RecordEvents<AdBreakEvent>();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    StepFrames(10, 0.1);
    Tap();
    ASSERT_EQ(breaks.size(), 1u);
    breaks[0].OnRewardedResult(Monetization::RewardedAttemptResult::Success);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ItemList[0], (std::pair<ItemType, std::int32_t>{ItemType::MultipleHint, 2})) << "the first reward";
    // This item remembers that the first reward was given, and the draws below go by weight from
    // then on.
    EXPECT_EQ(Player().Get<InGameRewardedFirstShowItem>(), 1);

    std::map<ItemType, int> drawn;
    // The same callback is called 400 times without a new tap, and each call draws again. With
    // weights 1 for coins and 3 for hints, about 100 coins and 300 hints are expected. The bounds
    // of 2 and 5 times allow roughly 67 to 133 coins, wide enough for chance.
    for (int i = 0; i < 400; ++i) {
        breaks.back().OnRewardedResult(Monetization::RewardedAttemptResult::Success);
        ++drawn[claims.back().ItemList[0].first];
    }
    EXPECT_EQ(drawn[ItemType::MultipleHint], 0) << "the weight-0 entry";
    EXPECT_GT(drawn[ItemType::Hint], drawn[ItemType::Coin] * 2);
    EXPECT_LT(drawn[ItemType::Hint], drawn[ItemType::Coin] * 5);

    // With every weight 0 there is nothing to draw by, and the list's first entry, the coins, has
    // to come out. No first reward is configured this time.
    Parameters(R"({"isActive":1,"minLevel":1,"appearDelay":0,"popupOpenLimit":0,
                   "rewardList":[{"type":3,"amount":25,"weight":0},{"type":0,"amount":1,"weight":0}]})");
    Enter(4);
    const auto& zeroBreaks = RecordEvents<AdBreakEvent>();
    const auto& zeroClaims = RecordEvents<ClaimPopupOpenEvent>();
    StepFrames(10, 0.1);
    Tap();
    ASSERT_EQ(zeroBreaks.size(), 1u);
    zeroBreaks[0].OnRewardedResult(Monetization::RewardedAttemptResult::Success);
    ASSERT_EQ(zeroClaims.size(), 1u);
    EXPECT_EQ(zeroClaims[0].ItemList[0].first, ItemType::Coin) << "all weights 0: the first entry";
}

TEST_F(InGameRewardedButtonControllerTest, ALevelEndingDuringTheDelayKeepsTheButtonAwayAndTheArenaRecordsNoLastSeenLevel) {
    Parameters(R"({"isActive":1,"minLevel":5,"appearDelay":2})");
    Enter(6);
    // 1 s of the 2 s delay has passed when the level ends.
    StepFrames(10, 0.1);
    Current().SendEvent(CompleteLevelEvent{}, nullptr);
    // 4 s more would have been ample for the button to appear, so its absence comes from the
    // level's end and not from a short wait. As its intro never played, no level is recorded.
    StepFrames(40, 0.1);
    EXPECT_FALSE(view_->ButtonInteractable());
    EXPECT_EQ(Player().Get<LastInGameRewardedSeenLevelItem>(), 0);

    auto& shown = Enter(9);
    EXPECT_TRUE(shown.IsActive());
    StepFrames(40, 0.1);
    EXPECT_TRUE(view_->ButtonInteractable());
    EXPECT_EQ(Player().Get<LastInGameRewardedSeenLevelItem>(), 9) << "recorded when its intro has played";

    // The button itself works in the arena as elsewhere. Only the record differs: it stays at 9
    // although the level is 12.
    auto& arena = Enter(12, GameMode::Arena);
    EXPECT_TRUE(arena.IsActive());
    StepFrames(40, 0.1);
    EXPECT_TRUE(view_->ButtonInteractable());
    EXPECT_EQ(Player().Get<LastInGameRewardedSeenLevelItem>(), 9) << "nothing recorded in the arena";

    // Level 4 is under the minimum of 5, so setup hides the whole object, not just its
    // interaction.
    auto& early = Enter(4);
    EXPECT_FALSE(early.IsActive()) << "below the first level";
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
    Parameters(R"({"isActive":0,"minLevel":1})");
    // Level 20 is far above the minimum of 1, which leaves the switched-off flag as the reason for
    // hiding.
    auto& off = Enter(20);
    EXPECT_FALSE(off.IsActive());
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
}

// The daily end screen's rewarded pill.
TEST_F(InGameRewardedButtonControllerTest, TheDailyEndScreensPillFollowsTheLoadThroughAListenerThatRemovesItself) {
    // Only the project context is built. There is no Enter: the pill is constructed directly over
    // a view put together by hand.
    Project();
    GameObject& object = GameObject::Create("Rewarded");
    object.AddComponent<RectTransform>().SetSizeDelta({200, 56});
    auto& view = object.AddComponent<RewardedButtonView>();
    view.selfRectTransform = object.GetComponent<RectTransform>();
    view.backGroundRectTransform = view.selfRectTransform;
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.backgroundColorImage = &object.AddComponent<Image>();
    view.loadingIconImage = &ImageChild(object, "Loading");
    view.adsIconImage = &ImageChild(object, "Ads");
    {
        // The inner block bounds the pill's life, so that it is destroyed while its second
        // listener is still waiting.
        RewardedButtonController pill(&view);
        pill.InitializeButton(BaseTextButtonModel{});
        pill.Initialize();
        EXPECT_TRUE(view.IsSpinning()) << "loading";
        EXPECT_TRUE(pill.WaitsForLoad());
        Monetization::AdCallbacks::NotifyRewardedAdLoaded(12.5f);
        EXPECT_FALSE(view.IsSpinning()) << "loaded";
        EXPECT_FALSE(pill.WaitsForLoad()) << "the listener removed itself";
        // Initialized again after the first load to put a new listener in place. The block then
        // ends, and the notification after it must not call into the destroyed pill.
        pill.Initialize();
        EXPECT_TRUE(pill.WaitsForLoad());
    }
    // The pill went before the next load: its listener went with it.
    Monetization::AdCallbacks::NotifyRewardedAdLoaded(3.0f);

    ads_.Install();
    RewardedButtonController ready(&view);
    // A new controller over the same view, which also shows that the first one left the view
    // usable.
    ready.Initialize();
    EXPECT_FALSE(view.IsSpinning());
    EXPECT_FALSE(ready.WaitsForLoad()) << "an ad ready at once needs no listener";
}

}  // namespace
}  // namespace Game::Tests
