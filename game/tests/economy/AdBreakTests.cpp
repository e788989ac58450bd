/*
 * Sends ad break events into a game scene and follows each one through the short popup, the ad and
 * whatever comes before the caller gets its result. For interstitials a first-ad reward claim and
 * a no-ads popup may come in between, and the result is held back until those are closed. No real
 * popups answer here, so the tests run the close callbacks of the recorded events themselves.
 * Frames are stepped by hand, which makes the one-second popup exact. Remote values have to be in
 * place before the scene is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/animations/AdBreakAnimation.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/AdBreakViewFactory.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/AdsSeenSessionItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::GameData::ScreenName;
using Lanmere::Corvane::Monetization::AdAttemptResult;
using Lanmere::Corvane::Monetization::RewardedAttemptResult;
using Lanmere::Tandrel::View::ViewState;

// The hint type appears twice, with amounts 0 and 2. The empty entry must be passed over without
// stopping the later one from being granted.
constexpr const char* FIRST_AD_REWARD = R"({"IsActive":true,"Rewards":[{"RewardType":3,"RewardAmount":50},{"RewardType":0,"RewardAmount":0},{"RewardType":42,"RewardAmount":5},{"RewardType":0,"RewardAmount":2}]})";

// A game scene with the ad break over the probe's ads, the project's inventories, ad control and
// session services; the first-ad reward grants 50 coins and 2 hints (a zero amount and a kind
// without an item are in the record too), the no-ads popup follows interstitials up to 3 ads seen.
class AdBreakTest : public PopupFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // The members are already constructed when this body runs, so Reset acts with the animation
    // recorder in place. A test that needs other remote values overwrites these before it calls
    // MakeBreakScene.
    AdBreakTest() {
        AdsProbe::Remote("first_ad_reward_parameters", FIRST_AD_REWARD);
        AdsProbe::Remote("recurring_no_ads_popup_config", R"({"IsNoAdsEnabled":true,"PopupOpenCount":3})");
        AdBreakAnimation::Reset();
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.RegisterEvent<AdBreakEvent>();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<NoAdPopupOpenedEvent>();
        context.RegisterEvent<RewardedRequestedEvent>();
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        context.Register<SessionTrackingService>().FromNew().NonLazy();
        context.Register<AdController>().FromNew();
    }

    // The controller is registered NonLazy because the tests send events without asking for it
    // first. The three list pointers are null until this has run, and the looping tests use that
    // to build the scene only once.
    void MakeBreakScene() {
        PopupScene([](Context& context) {
            context.RegisterFactory<AdBreakView, AdBreakViewFactory>([] { return &AdBreakView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<AdBreakView>>()
                .ToSelf();
            context.Register<AdBreakViewController>().FromNew().NonLazy();
        });
        claims_ = &RecordEvents<ClaimPopupOpenEvent>();
        noAds_ = &RecordEvents<NoAdPopupOpenedEvent>();
        fades_ = &RecordEvents<FadeUIEvent>();
    }

    AdBreakViewController& Break() { return Resolve<AdBreakViewController>(); }
    // A missing operator counts as Closed, so that state covers a popup that never opened as well
    // as one that has gone.
    ViewState State() {
        auto op = Break().viewOperator();
        return op != nullptr ? op->State() : ViewState::Closed;
    }
    // Results are appended rather than overwritten, so comparing the whole list also catches a
    // result that is delivered twice.
    void Interstitial() {
        AdBreakEvent event;
        event.AdBreakType = AdBreakType::Interstitial;
        event.Screen = &ScreenName::Game();
        event.OnInterResult = [this](AdAttemptResult result) { interResults.push_back(result); };
        Current().SendEvent(event, nullptr);
    }
    // Converts seconds to frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product that falls just short of a whole number does not lose one: 0.9 gives 54 frames and
    // 1.2 gives 72.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // The inventory is changed by differences, so the current count is subtracted first: going
    // from 3 to 4 adds 1, and a lower target adds a negative amount.
    void SetAdsSeen(int count) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<AdsSeenItem>(count - player.Get<AdsSeenItem>(), "test");
    }
    // Stores today's key as the reward date, which makes the next interstitial a later one of the
    // day and skips the claim.
    void RewardGrantedToday() {
        App().Preferences().SetString(AdBreakViewController::DAILY_FIRST_AD_REWARD_DATE_KEY,
                                      DateExtension::GetDayKey(DateExtension::Today()));
    }

    std::vector<AdAttemptResult> interResults;
    const std::vector<ClaimPopupOpenEvent>* claims_ = nullptr;
    const std::vector<NoAdPopupOpenedEvent>* noAds_ = nullptr;
    const std::vector<FadeUIEvent>* fades_ = nullptr;
};

TEST_F(AdBreakTest, ThePopupClosesOneSecondAfterItStartsOpeningThenTheAdShows) {
    MakeBreakScene();
    ads.Interstitial().answer = false;   // the ad network never answers
    Interstitial();
    Step();
    EXPECT_NE(State(), ViewState::Closed);
    Wait(0.9);
    // One frame plus 54 have passed, still under a second, so the ad has not been asked for while
    // the popup is up.
    EXPECT_TRUE(ads.Interstitial().screens.empty());
    ASSERT_NE(Break().view(), nullptr);
    Wait(0.2);
    // Twelve more frames bring the total to 67, past the second, and the ad is requested once.
    EXPECT_EQ(ads.Interstitial().screens.size(), 1u);
    EXPECT_NE(State(), ViewState::Opened);
    Wait(1);
    // The popup finishes closing although the ad never answers, so closing does not wait for a
    // result. The caller, however, has none.
    EXPECT_EQ(State(), ViewState::Closed);
    EXPECT_EQ(AdBreakAnimation::Calls(), (std::vector<std::string>{"fade in", "loading", "close orb"}));
    EXPECT_TRUE(interResults.empty());
}

TEST_F(AdBreakTest, TheFirstInterstitialOfTheDayGrantsTheRewardAndAnswersAfterTheClaimAndTheNoAdsPopup) {
    // NoFill takes the same path as Success: the reward is granted and the ad counted even when
    // none could be shown.
    for (AdAttemptResult shown : {AdAttemptResult::Success, AdAttemptResult::NoFill}) {
        SCOPED_TRACE(static_cast<int>(shown));
        // Removing the date makes each pass the first interstitial of the day again. The recorded
        // lists and the chest carry over between passes, which is why the checks compare with the
        // counts taken before.
        App().Preferences().DeleteKey(AdBreakViewController::DAILY_FIRST_AD_REWARD_DATE_KEY);
        if (claims_ == nullptr) MakeBreakScene();
        interResults.clear();
        const std::size_t claimsBefore = claims_->size();
        const std::size_t noAdsBefore = noAds_->size();
        ads.Interstitial().result = shown;
        SetAdsSeen(0);
        auto& player = Resolve<PlayerInventory>();
        player.Add<AdsSeenSessionItem>(-player.Get<AdsSeenSessionItem>(), "test");
        const int coins = Resolve<LootChestInventory>().Get<CoinItem>();
        Interstitial();
        Wait(1.2);
        ASSERT_EQ(claims_->size(), claimsBefore + 1);
        // A copy, not a reference into the list, so it stays valid whatever is recorded later.
        const ClaimPopupOpenEvent claim = claims_->back();
        EXPECT_EQ(claim.TitleTextKey, "AfterFirstAdTitle");
        EXPECT_EQ(claim.ConsumableSource, ConsumableSource::FirstAdReward);
        EXPECT_EQ(claim.ClaimReasonId, "FirstAdReward");
        EXPECT_EQ(claim.Screen, "Game");
        EXPECT_TRUE(claim.OnTop && claim.FadeGame && claim.HasFade);
        EXPECT_EQ(claim.Order, 105);
        EXPECT_EQ(claim.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 50}, {ItemType::Hint, 2}}));
        EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), coins + 50);
        EXPECT_EQ(Resolve<PlayerInventory>().Get<AdsSeenItem>(), 1);
        // The session item was brought to 0 above and now equals the session count, so it marks
        // the session in which an ad was last seen.
        EXPECT_EQ(Resolve<PlayerInventory>().Get<AdsSeenSessionItem>(),
                  Lanmere::Corvane::Core::SessionTracker::GetSessionCount());
        EXPECT_EQ(App().Preferences().GetString(AdBreakViewController::DAILY_FIRST_AD_REWARD_DATE_KEY, ""),
                  DateExtension::GetDayKey(DateExtension::Today()));
        ASSERT_FALSE(fades_->empty());
        EXPECT_EQ(fades_->back().fade, 0.0f);
        EXPECT_EQ(fades_->back().duration, 0.25f);
        EXPECT_TRUE(interResults.empty());

        // The steps are chained: closing the claim opens the no-ads popup, and only closing that
        // one releases the original ad result.
        claim.OnClose();
        ASSERT_EQ(noAds_->size(), noAdsBefore + 1);
        EXPECT_TRUE(interResults.empty());
        noAds_->back().OnCloseCallback();
        EXPECT_EQ(interResults, std::vector<AdAttemptResult>{shown});
    }
}

TEST_F(AdBreakTest, ALaterInterstitialCountsTowardsTheNoAdsPopupUpToPopupOpenCount) {
    struct Case {
        int adsSeen;
        int after;
        bool popup;
    };
    // The limit of 3 is compared with the count before this ad. At 2 and 3 the ad is counted and
    // the popup follows; at 4 neither happens, so the count stops at 4.
    for (const Case& c : {Case{2, 3, true}, Case{3, 4, true}, Case{4, 4, false}}) {
        SCOPED_TRACE(c.adsSeen);
        if (claims_ == nullptr) MakeBreakScene();
        interResults.clear();
        const std::size_t noAdsBefore = noAds_->size();
        RewardGrantedToday();
        SetAdsSeen(c.adsSeen);
        Interstitial();
        Wait(1.2);
        EXPECT_TRUE(claims_->empty());
        EXPECT_EQ(Resolve<PlayerInventory>().Get<AdsSeenItem>(), c.after);
        EXPECT_EQ(noAds_->size(), noAdsBefore + (c.popup ? 1u : 0u));
        // With a popup the result waits for its close callback; without one it has already arrived
        // by this point.
        if (c.popup) {
            EXPECT_TRUE(interResults.empty());
            noAds_->back().OnCloseCallback();
        }
        EXPECT_EQ(interResults, std::vector<AdAttemptResult>{AdAttemptResult::Success});
    }
}

TEST_F(AdBreakTest, TheNoAdsPopupBeforeTheInterstitialLeavesTheResultToTheLevelFlow) {
    // With this value the no-ads popup no longer follows the claim, so closing the claim releases
    // the result directly. With no ads seen yet, the popup would otherwise appear.
    AdsProbe::Remote("noads_before_inter_parameter", "1");
    MakeBreakScene();
    Interstitial();
    Wait(1.2);
    ASSERT_EQ(claims_->size(), 1u);
    claims_->front().OnClose();
    EXPECT_TRUE(noAds_->empty());
    EXPECT_EQ(interResults, std::vector<AdAttemptResult>{AdAttemptResult::Success});
}

TEST_F(AdBreakTest, AnInactiveRewardCountsNothingAndAnswersAtOnce) {
    // Replaces the active record from the constructor. The no-ads popup stays enabled in its own
    // record, yet it is not shown and no ad is counted, so the inactive reward switches off both.
    AdsProbe::Remote("first_ad_reward_parameters", R"({"IsActive":false,"Rewards":[{"RewardType":3,"RewardAmount":50}]})");
    MakeBreakScene();
    Interstitial();
    Wait(1.2);
    EXPECT_TRUE(claims_->empty());
    EXPECT_TRUE(noAds_->empty());
    EXPECT_EQ(Resolve<PlayerInventory>().Get<AdsSeenItem>(), 0);
    EXPECT_EQ(interResults, std::vector<AdAttemptResult>{AdAttemptResult::Success});
}

TEST_F(AdBreakTest, ARewardedBreakPassesItsResultUnchanged) {
    MakeBreakScene();
    for (RewardedAttemptResult answer : {RewardedAttemptResult::Success, RewardedAttemptResult::NotReady}) {
        ads.Rewarded().result = answer;
        // A fresh optional in each pass keeps an earlier answer from satisfying the check. The
        // callback refers to this local, so the answer has to arrive before the pass ends.
        std::optional<RewardedAttemptResult> got;
        AdBreakEvent event;
        event.AdBreakType = AdBreakType::Rewarded;
        event.Screen = &ScreenName::Game();
        event.OnRewardedResult = [&got](RewardedAttemptResult result) { got = result; };
        Current().SendEvent(event, nullptr);
        Wait(1.2);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, answer);
        // The first-ad reward is active and not yet granted today, but a rewarded break does not
        // trigger it.
        EXPECT_TRUE(claims_->empty());
    }
}

TEST_F(AdBreakTest, ComingBackFromTheBackgroundRestoresTimeScaleAndAudio) {
    MakeBreakScene();
    // Time and sound are stopped by hand without any ad break running, so the recovery is shown to
    // depend on the resume alone.
    App().SetTimeScale(0);
    Platform::Engine::AudioListener::SetPause(true);
    App().SetPaused(true);
    // A frame runs after each change so that the pause is seen before the resume; setting both
    // without a step between could hide the transition.
    Step();
    App().SetPaused(false);
    Step();
    EXPECT_EQ(App().TimeScale(), 1);
    EXPECT_FALSE(Platform::Engine::AudioListener::Pause());
}

}  // namespace
}  // namespace Game::Tests
