/*
 * Checks when interstitials may show, what showing an ad does to the level count and to the
 * caller, and when the banner is on screen. The probe replaces the SDK's ads: tests preset its
 * answers and read back the screens it was asked for. Remote records are set before a controller
 * is resolved, or followed by a fetch, because the controllers take their configuration from
 * there. Level, level count and install age come from the fixture's setters, while played levels
 * and scene changes arrive as events.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::SessionTracker;
using Lanmere::Corvane::GameData::ScreenName;
using Lanmere::Corvane::Monetization::AdAttemptResult;
using Lanmere::Corvane::Monetization::RewardedAttemptResult;
using Tests::AdsProbe;

// Shared by the interstitial and the banner switch, both of which carry IsActive as a number and
// not as true or false.
constexpr const char* GATE_ON = R"({"IsActive":1})";

// The app-wide ad control over the probe's SDK ads: the level count, the session's completed levels
// and the scene-change hub it reads, both controllers created when first asked for, so that a test
// sets the remote records first.
class AdControlTest : public Tests::GameFixture {
protected:
    // Installed in the constructor, so the probe's ads are in place before a test resolves a
    // controller.
    AdControlTest() { ads.Install(); }

    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        // Created at once and not on demand, so it is there to count completed levels from the
        // first event on.
        context.Register<SessionTrackingService>().FromNew().NonLazy();
        // Bound to its interface and to its own type, so that a test can resolve the concrete
        // class and read its state.
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
        context.Register<AdController>().FromNew();
    }

    static void Remote(std::string key, std::string value) { AdsProbe::Remote(std::move(key), std::move(value)); }
    // The time intervals are fixed at 3, 2 and 1 minutes for the three level bands. Callers choose
    // the level interval and the thresholds, and a value such as 100 or 1000 puts that condition
    // out of reach.
    static std::string Interval(int levelInterval, int first, int second, int third) {
        return R"({"IsActive":true,"Interval":)" + std::to_string(levelInterval) +
               R"(,"FirstTimeInterval":3,"SecondTimeInterval":2,"ThirdTimeInterval":1,"FirstLevelThreshold":)" +
               std::to_string(first) + R"(,"SecondLevelThreshold":)" + std::to_string(second) +
               R"(,"ThirdLevelThreshold":)" + std::to_string(third) + "}";
    }
    static std::string DayConfig(bool inter, int interStart, bool banner, int bannerStart) {
        return std::string(R"({"InterDayControl":)") + (inter ? "true" : "false") + R"(,"InterStartDay":)" +
               std::to_string(interStart) + R"(,"BannerDayControl":)" + (banner ? "true" : "false") +
               R"(,"BannerStartDay":)" + std::to_string(bannerStart) + "}";
    }
    // The SDK's session tracker counting `days` whole days since the first open.
    void SetDays(int days) {
        // The date is saved between the reset and Init, so Init finds an install that already has
        // a first open. The half day keeps the whole-day count off its boundary.
        SessionTracker::ResetForTests();
        SessionTracker::SaveFirstOpen(Platform::DateTime::UtcNow().AddDays(-days - 0.5));
        SessionTracker::Init();
        ASSERT_EQ(SessionTracker::DaysSinceFirstOpen(), days);
    }
    void SetLevel(int level) {
        auto& inventory = Resolve<PlayerInventory>();
        // Amounts are added to the inventory, so the setter adds the difference, which may be
        // negative.
        inventory.Add<LevelNumberItem>(level - inventory.Get<LevelNumberItem>(), "test");
    }
    void SetLevelCount(int count) {
        auto& inventory = Resolve<PlayerInventory>();
        // This item counts the levels towards the next interstitial; an ad shown under the right
        // conditions sets it back to 0.
        inventory.Add<InterstitialIntervalItem>(count - inventory.Get<InterstitialIntervalItem>(), "test");
    }
    // Sends the event alone: the player's level stays as set, so a test controls the level and the
    // completion separately.
    void CompleteLevel() { Project().SendEvent(CompleteLevelEvent{}, nullptr); }

    AdsProbe ads;
};

// ---- The interstitial gate ----

TEST_F(AdControlTest, WithoutTheIntervalTestTheGateIsTheSwitchTheSdkAndTheDayGate) {
    struct Case {
        const char* name;
        const char* gate;        // interstitial_parameters; null: no record at all
        AdAttemptResult sdk;
        int interStartDay;       // with the day control on; 0: off
        int days;
        bool shows;
    };
    // The refusing cases come in the order switch, SDK, day; the two that show have all three
    // conditions met. The pair at days 2 and 3 fixes the start day as inclusive.
    const Case cases[] = {
        {"no switch record", nullptr, AdAttemptResult::Success, 0, 0, false},
        {"switch off", R"({"IsActive":0})", AdAttemptResult::Success, 0, 0, false},
        {"the SDK refuses", GATE_ON, AdAttemptResult::Cooldown, 0, 0, false},
        {"before the start day", GATE_ON, AdAttemptResult::Success, 3, 2, false},
        {"on the start day", GATE_ON, AdAttemptResult::Success, 3, 3, true},
        {"no day control", GATE_ON, AdAttemptResult::Success, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller stays the same through the loop, so the records are cleared and then
        // fetched again below. Without the reset the first switch record would stay in force.
        RemoteConfigController::ResetForTests();
        if (c.gate != nullptr) Remote("interstitial_parameters", c.gate);
        // The interval of 100 and the threshold of 1000 would matter if the interval test were on.
        // With it off they must be ignored.
        Remote("interstitial_interval_parameters_v3", R"({"IsActive":false,"Interval":100,"ThirdLevelThreshold":1000})");
        Remote("interstitial_banner_day_config", DayConfig(c.interStartDay > 0, c.interStartDay, false, 0));
        SetDays(c.days);
        ads.Interstitial().canShow = c.sdk;
        auto& controller = Resolve<AdController>();
        controller.FetchRc();
        EXPECT_FALSE(controller.IsIntervalTestActive());
        EXPECT_EQ(controller.CanShow(), c.shows);
    }
}

// With a level interval of 100 and a third threshold of 1000 only the time can open the gate here,
// and the first-level flag removes the need for a completed level.
TEST_F(AdControlTest, TheTimeIntervalFollowsTheLevelBandAndMustBeStrictlyExceeded) {
    Remote("interstitial_parameters", GATE_ON);
    Remote("can_show_ads_first_level", "true");
    Remote("interstitial_interval_parameters_v3", Interval(100, 10, 30, 1000));
    struct Case {
        int level;
        double minutes;   // the band's interval
    };
    // The values sit on the edges of the bands: 10 already belongs to the second and 30 to the
    // third, while 29 is still in the second.
    for (const Case& c : {Case{5, 3}, Case{10, 2}, Case{29, 2}, Case{30, 1}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        auto& controller = Resolve<AdController>();
        // From the second case on a level has been started, but the time left from the case before
        // is longer than the new interval: after level 5 it is 3 minutes and half a second,
        // against 2 minutes at level 10.
        EXPECT_TRUE(controller.CanShow()) << "no level started yet: the interval has passed";
        // Restarts the time measurement, so the interval counts from this moment.
        controller.LevelStart();
        // Level 5 gives 3 x 60 = 180 seconds. At exactly that the gate is still closed, and half a
        // second more opens it.
        App().AdvanceClock(c.minutes * 60);
        EXPECT_FALSE(controller.CanShow()) << "exactly the interval";
        App().AdvanceClock(0.5);
        EXPECT_TRUE(controller.CanShow());
    }
}

TEST_F(AdControlTest, TheLevelIntervalPassesByCountOrPastTheThirdThreshold) {
    Remote("interstitial_parameters", GATE_ON);
    Remote("can_show_ads_first_level", "true");
    Remote("interstitial_interval_parameters_v3", Interval(3, 10, 15, 20));
    auto& controller = Resolve<AdController>();
    SetLevel(12);
    // The level has just started and the clock is not moved, so the time interval cannot pass.
    // Every change below comes from the count or the level.
    controller.LevelStart();
    SetLevelCount(2);
    EXPECT_FALSE(controller.CanShow());
    // Reaching the interval is enough: 2 of 3 is refused, 3 of 3 passes. It also shows that the
    // level interval opens the gate without the time interval.
    SetLevelCount(3);
    EXPECT_TRUE(controller.CanShow());
    // Back to 0, so the count cannot be what opens the gate at level 25.
    SetLevelCount(0);
    SetLevel(25);
    EXPECT_TRUE(controller.CanShow()) << "level 25 with the third threshold at 20";
}

TEST_F(AdControlTest, WithoutTheFirstLevelFlagNothingPassesBeforeTheSessionsFirstCompletedLevel) {
    Remote("interstitial_parameters", GATE_ON);
    Remote("interstitial_interval_parameters_v3", Interval(1, 10, 30, 1000));
    SessionTracker::Init();
    // A count of 4 against an interval of 1 passes, and without a started level the time passes as
    // well. The missing completion is the one thing that blocks.
    SetLevel(5);
    SetLevelCount(4);
    auto& controller = Resolve<AdController>();
    EXPECT_FALSE(controller.CanShow()) << "both intervals passed, but no level completed in this session";
    CompleteLevel();
    EXPECT_TRUE(controller.CanShow());
}

TEST_F(AdControlTest, TheSwitchHoldsForTheProcessWhileIntervalAndDayRecordsFollowEveryFetch) {
    Remote("interstitial_parameters", GATE_ON);
    Remote("interstitial_interval_parameters_v3", Interval(1, 10, 30, 1000));
    auto& controller = Resolve<AdController>();
    EXPECT_TRUE(controller.IsIntervalTestActive());
    EXPECT_FALSE(controller.CanShow()) << "no completed level";

    // Both records change in the same fetch, but the switch keeps its first value while the
    // interval test goes off. With the test off the completed level is no longer asked for, so the
    // gate opens.
    Remote("interstitial_parameters", R"({"IsActive":0})");
    Remote("interstitial_interval_parameters_v3", R"({"IsActive":false})");
    RemoteConfigController::OnFetchUpdated();
    EXPECT_FALSE(controller.IsIntervalTestActive());
    EXPECT_TRUE(controller.CanShow()) << "the first switch record is kept";

    // The install is on its first day, so a start day of 5 closes the gate as soon as the fetch is
    // in.
    Remote("interstitial_banner_day_config", DayConfig(true, 5, false, 0));
    RemoteConfigController::OnFetchUpdated();
    EXPECT_FALSE(controller.CanShow()) << "day 0 of 5";
}

// ---- Showing ads ----

TEST_F(AdControlTest, AnInterstitialResetsTheLevelCountOnlyWhenTheLevelIntervalOrTheFirstLevelCaseHolds) {
    Remote("interstitial_parameters", GATE_ON);
    Remote("interstitial_interval_parameters_v3", Interval(3, 10, 30, 1000));
    SessionTracker::Init();
    SetLevel(5);
    SetLevelCount(2);
    auto& controller = Resolve<AdController>();
    std::vector<AdAttemptResult> results;
    const auto note = [&results](AdAttemptResult result) { results.push_back(result); };

    // Neither interval count nor completed level applies here, yet the request still reaches the
    // SDK, as the first result and screen below show. What the two cases decide is whether the
    // count is reset.
    controller.ShowInterstitial(ScreenName::GameOver(), note);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<InterstitialIntervalItem>(), 2) << "neither case: the count stays";
    // Showing an ad stores the number of the session in which it happened; the default of -1 would
    // reveal a missing entry.
    EXPECT_EQ(App().Preferences().GetInt(AdController::FIRST_AD_SESSION_KEY, -1), SessionTracker::GetSessionCount());

    SetLevelCount(3);
    // The count is reset even when the ad fails to play, so the player waits for the next interval
    // either way. This result stays set for the third call too.
    ads.Interstitial().result = AdAttemptResult::FailedToPlay;
    controller.ShowInterstitial(ScreenName::GameOver(), note);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<InterstitialIntervalItem>(), 0) << "level interval passed";

    // 1 is below the interval of 3, so the reset after this call can come from the completed level
    // alone.
    SetLevelCount(1);
    CompleteLevel();
    controller.ShowInterstitial(ScreenName::Game(), note);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<InterstitialIntervalItem>(), 0) << "first-level case";

    EXPECT_EQ(results, (std::vector{AdAttemptResult::Success, AdAttemptResult::FailedToPlay, AdAttemptResult::FailedToPlay}));
    EXPECT_EQ(ads.Interstitial().screens, (std::vector<std::string>{"GameOver", "GameOver", "Game"}));
    EXPECT_EQ(ads.Interstitial().reasons, (std::vector<std::string>{"", "", ""}));
}

TEST_F(AdControlTest, RewardedAdsAnnounceTheRequestFirstAndPassTheirResultsOn) {
    const auto& requests = RecordEvents<RewardedRequestedEvent>();
    auto& controller = Resolve<AdController>();
    std::vector<std::string> seen;
    const auto note = [&](RewardedAttemptResult result) {
        // Notes how many request events were out when the callback ran, and then the result.
        // "1:-1" therefore means one event sent beforehand and an aborted video.
        seen.push_back(std::to_string(requests.size()) + ":" + std::to_string(static_cast<int>(result)));
    };
    // Set for the rewarded video alone; the rewarded interstitial has its own result, which is why
    // the second entry ends in 1.
    ads.Rewarded().result = RewardedAttemptResult::Aborted;
    controller.ShowRewarded(ScreenName::Game(), note);
    controller.ShowRewardedInter(ScreenName::ExtraWord(), note);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:-1", "2:1"})) << "the event before each callback";
    EXPECT_EQ(ads.Rewarded().screens, std::vector<std::string>{"Game"});
    EXPECT_EQ(ads.rewardedInter.screens, std::vector<std::string>{"ExtraWord"});

    // A callback that fails is logged and does not reach the SDK's caller.
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource([] { return false; });
    EXPECT_NO_THROW(controller.ShowRewarded(ScreenName::Game(), [](RewardedAttemptResult) { throw std::runtime_error("x"); }));
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource(nullptr);

}

TEST_F(AdControlTest, WithoutAnSdkControllerTheCallerHearsNotReady) {
    // Undoes the installation made in the constructor. The caller must still get an answer, since
    // code that waits for the callback would otherwise hang.
    Lanmere::Corvane::Monetization::Ads::ResetForTests();   // no rules: no interstitial, no rewarded video
    std::vector<int> results;
    auto& controller = Resolve<AdController>();
    controller.ShowInterstitial(ScreenName::Game(), [&](AdAttemptResult r) { results.push_back(static_cast<int>(r)); });
    controller.ShowRewarded(ScreenName::Game(), [&](RewardedAttemptResult r) { results.push_back(static_cast<int>(r)); });
    EXPECT_EQ(results, (std::vector<int>{-100, -100}));
}

TEST_F(AdControlTest, AnAdBreakIsRaisedOnTheBus) {
    const auto& breaks = RecordEvents<AdBreakEvent>();
    AdBreakEvent request;
    request.AdBreakType = AdBreakType::RewardedInter;
    // The break is passed on as an event, and its type must arrive unchanged.
    Resolve<AdController>().AdBreak(request);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].AdBreakType, AdBreakType::RewardedInter);
}

// ---- The banner ----

TEST_F(AdControlTest, TheBannerShowsDuringPlayAndHidesAtTheLevelEndAndInTheMenu) {
    Remote("banner_parameters", GATE_ON);
    // Resolving the controller is enough to show the banner when its switch is on; no event is
    // needed.
    auto& banner = Resolve<BannerController>();
    auto& sdk = ads.Banner();
    EXPECT_TRUE(sdk.onScreen);
    CompleteLevel();
    EXPECT_FALSE(sdk.onScreen);
    Project().SendEvent(NewGameEvent{}, nullptr);
    EXPECT_TRUE(sdk.onScreen);
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_FALSE(sdk.onScreen);
    EXPECT_EQ(banner.ShownState(), BannerShownState::Hidden);

    // Dismissing ends the controller's listening, so the new game that showed the banner before
    // now changes nothing.
    banner.Dismiss();
    Project().SendEvent(NewGameEvent{}, nullptr);
    EXPECT_FALSE(sdk.onScreen) << "no longer followed";
}

TEST_F(AdControlTest, TwoLowerersBringTheBannerBackOnlyWhenBothRaisedItAndOnlyIfItWasShowing) {
    Remote("banner_parameters", GATE_ON);
    auto& banner = Resolve<BannerController>();
    auto& sdk = ads.Banner();
    // Lowerers are told apart by address, so two local variables serve as two requesters and their
    // values do not matter.
    const int a = 0, b = 0;
    banner.LowerBanner(&a);
    banner.LowerBanner(&b);
    EXPECT_FALSE(sdk.onScreen);
    EXPECT_EQ(banner.ShownState(), BannerShownState::Showing) << "lowering keeps the state";
    banner.RaiseBanner(&a);
    // The second call by the same requester must not use up the entry of the other one, so the
    // banner stays down until b raises it.
    banner.RaiseBanner(&a);   // never lowered twice: removes nothing
    EXPECT_FALSE(sdk.onScreen);
    banner.RaiseBanner(&b);
    EXPECT_TRUE(sdk.onScreen);

    banner.LowerBanner(&a);
    // The level ends while the banner is lowered, which turns its state to hidden. The last raise
    // restores that state and does not force the banner on screen.
    CompleteLevel();
    banner.RaiseBanner(&a);
    EXPECT_FALSE(sdk.onScreen) << "hidden meanwhile: it stays hidden";

    banner.LowerBanner(&a);
    // Lowered twice and not raised, as by a requester that goes away with its scene. Clearing the
    // list on a scene change keeps such an entry from holding the banner down for good.
    banner.LowerBanner(&a);
    App().Scenes().Register("Elsewhere", [] {});
    App().Scenes().LoadScene("Elsewhere");
    // The scene change takes effect in the next frame, so the list is read after a step.
    Step();
    EXPECT_TRUE(banner.Lowerers().empty()) << "a scene change forgets the lowerers";
}

TEST_F(AdControlTest, WithoutItsRecordOrBeforeItsStartDayTheBannerIsOff) {
    struct Case {
        const char* name;
        const char* record;
        bool dayControl;
        int days;
    };
    for (const Case& c : {Case{"no banner record", nullptr, false, 0}, Case{"switch off", R"({"IsActive":0})", false, 0},
                          Case{"day 1 of 3", GATE_ON, true, 1}}) {
        SCOPED_TRACE(c.name);
        RemoteConfigController::ResetForTests();
        if (c.record != nullptr) Remote("banner_parameters", c.record);
        // The start day is 3 in all cases, but it counts only with the day control on, as in the
        // last one.
        Remote("interstitial_banner_day_config", DayConfig(false, 0, c.dayControl, 3));
        SetDays(c.days);
        // Built directly and not resolved, so each case gets a fresh controller that reads the
        // records just set.
        BannerController banner;
        // Put on screen by hand, so that the hiding during Initialize can be observed.
        ads.Banner().onScreen = true;
        banner.Initialize();
        EXPECT_FALSE(banner.IsActive());
        EXPECT_FALSE(ads.Banner().onScreen) << "hidden once at the start";
        const int requester = 0;
        banner.LowerBanner(&requester);
        // An inactive controller does not even record lowerers.
        EXPECT_TRUE(banner.Lowerers().empty());
        // On screen again by hand, so onScreen would say nothing about the next calls; the count
        // of show requests is read instead. It stays 0 over all the cases, as the probe is shared.
        ads.Banner().onScreen = true;
        banner.RaiseBanner(&requester);
        banner.ShowIfActive();
        EXPECT_EQ(ads.Banner().shows, 0);
        // Dismissed before it leaves scope, so it no longer listens for events when the next case
        // starts.
        banner.Dismiss();
    }
}

}  // namespace
}  // namespace Game
