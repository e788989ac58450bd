/*
 * Exercises the rewarded controller base and the combined controller that serves either a rewarded
 * ad or an interstitial. A rewarded show gets two signals from the SDK, the reward and the close,
 * and its answer depends on both; a close without a reward waits a second before it counts as an
 * abort. The scripted controllers let a test send these signals in the order it wants and count
 * loads and shows. The second fixture builds on the first and registers a mediation made of
 * scripted controllers for Ads to use, then undoes that registration when it ends.
 */
#include "sdk/monetization/ads/BaseRewardedController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/TypeRegistry.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/ads/RewardedInterController.h"
#include "sdk/tests/monetization/ads/ScriptedAdManagers.h"
#include "sdk/tests/monetization/ads/ScriptedInterstitial.h"
#include "sdk/tests/monetization/ads/ScriptedRewarded.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using GameData::EventParam;
using GameData::Internal::AnalyticsManagerPlaceholder;
using ScriptedAds::ScriptedInterstitialController;
using ScriptedAds::ScriptedRewardedController;
using ::testing::ElementsAre;
using R = RewardedAttemptResult;

class BaseRewardedControllerTest : public Tests::CorvaneFixture {
protected:
    BaseRewardedControllerTest() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        Step();
        Core::AppPauseTracker::Init();
        SetLevel(50);
        Online(true);
        StepFrames(10, 1.0);
    }

    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        FullscreenAdConfig::Refresh();
    }
    void SetLevel(std::int32_t level) { App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, level); }
    static void Online(bool reachable) { Core::ConnectionListener::CompareStatus(reachable); }
    // Real time passing, frame by frame, so that delayed routines run.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    // A callback that writes down each answer.
    static IRewardedController::Callback Into(std::vector<R>& results) {
        // The vector is captured by reference and must outlive the callback, which may be called
        // well after Show returns. A second answer would add an entry, so ElementsAre also catches
        // duplicates.
        return [&results](R r) { results.push_back(r); };
    }
    void ShowTo(ScriptedRewardedController& rewarded, std::vector<R>& results) {
        rewarded.Show(GameData::ScreenInternal("Level"), "hint", Into(results));
    }
    // The status of each rewarded attempt reported.
    static std::vector<std::int32_t> AttemptStatuses() {
        std::vector<std::int32_t> statuses;
        for (const auto& event : AnalyticsManagerPlaceholder::Current()->EventsNamed("Rewarded_Attempt")) {
            for (const EventParam& p : event.Parameters.value_or(std::vector<EventParam>{})) {
                if (p.Key() == "status") statuses.push_back(std::get<std::int32_t>(p.Value()));
            }
        }
        return statuses;
    }
};

TEST_F(BaseRewardedControllerTest, TheRewardAndTheCloseMayComeInEitherOrder) {
    ScriptedRewardedController rewarded;
    rewarded.Initialize();
    struct Case {
        const char* name;
        std::optional<double> reward;  // seconds after the close (negative: before it); none: no reward
        R expected;
        double answeredAfter;  // seconds after the close
    };
    for (const Case& c : {Case{"reward before the close", -1.0, R::Success, 0}, Case{"reward 0.5 s after", 0.5, R::Success, 0.5},
                          Case{"no reward", std::nullopt, R::Aborted, 1.0}}) {
        SCOPED_TRACE(c.name);
        rewarded.Fill(1.0);
        std::vector<R> results;
        ShowTo(rewarded, results);
        EXPECT_TRUE(Core::AppPauseTracker::IsPausedInternally());
        rewarded.Play();
        if (c.reward && *c.reward < 0) rewarded.Reward();
        rewarded.Close();
        EXPECT_FALSE(Core::AppPauseTracker::IsPausedInternally()) << "the pause ends at the close";
        int tenths = 0;  // tenths of a second since the close
        // The loop gives the answer at most 3 s. If the reward came before the close, the answer
        // is already there and tenths stays 0. In the 0.5 s case Reward runs at tenths 5 and the
        // loop still adds one, giving 6, or 0.6 s; the tolerance of 0.11 below covers that step.
        for (; results.empty() && tenths < 30; ++tenths) {
            if (c.reward && *c.reward >= 0 && tenths == static_cast<int>(*c.reward * 10)) rewarded.Reward();
            if (results.empty()) Wait(0.1);
        }
        EXPECT_THAT(results, ElementsAre(c.expected));
        EXPECT_NEAR(tenths / 10.0, c.answeredAfter, 0.11);
        Wait(2);
        rewarded.Reward();  // too late for anything
        EXPECT_EQ(results.size(), 1u) << "exactly one answer";
    }
    EXPECT_EQ(Admin::SuperUser::RewardedStats().ImpressionCount, 3);
    // The closing -1 belongs to the aborted ad and comes on top of a 1 for each of the three
    // shows.
    EXPECT_EQ(AttemptStatuses(), (std::vector<std::int32_t>{1, 1, 1, -1}));
    EXPECT_EQ(rewarded.requests, 4) << "the activation, then a load after each close";
}

TEST_F(BaseRewardedControllerTest, ALateRewardOfAnAbortedAdDoesNotAnswerForTheNextAd) {
    ScriptedRewardedController rewarded;
    rewarded.Initialize();
    rewarded.Fill(1.0);
    std::vector<R> first;
    ShowTo(rewarded, first);
    rewarded.Play();
    rewarded.Close();
    Wait(1.5);
    // The 1.5 s are past the abort's delay, so this reward has no show to belong to. If it were
    // remembered, the next ad, closed without a reward, would end in Success.
    rewarded.Reward();  // after the abort
    EXPECT_THAT(first, ElementsAre(R::Aborted));

    rewarded.Fill(1.0);
    std::vector<R> second;
    ShowTo(rewarded, second);
    rewarded.Play();
    rewarded.Close();
    Wait(1.5);
    EXPECT_THAT(second, ElementsAre(R::Aborted)) << "no reward for this ad";
}

TEST_F(BaseRewardedControllerTest, ANewShowDuringThePendingAbortDropsTheEarlierOutcome) {
    ScriptedRewardedController rewarded;
    rewarded.Initialize();
    rewarded.Fill(1.0);
    std::vector<R> first;
    ShowTo(rewarded, first);
    rewarded.Play();
    rewarded.Close();
    // Half a second is inside the one-second delay, so the abort is still due when the next Show
    // comes. That Show cancels it and drops the first callback; the 2 s below go past the time at
    // which it would have fired.
    Wait(0.5);
    EXPECT_TRUE(rewarded.AbortPending());

    rewarded.Fill(1.0);
    std::vector<R> second;
    ShowTo(rewarded, second);
    EXPECT_FALSE(rewarded.AbortPending());
    Wait(2);
    EXPECT_TRUE(first.empty()) << "the earlier show hears nothing more";
    rewarded.Play();
    // A reward alone does not answer while the ad is open. The empty list here proves that the
    // close of the first ad was cleared by the new Show.
    rewarded.Reward();
    EXPECT_TRUE(second.empty()) << "the earlier close is not this ad's";
    rewarded.Close();
    EXPECT_THAT(second, ElementsAre(R::Success));
    EXPECT_TRUE(first.empty());
}

TEST_F(BaseRewardedControllerTest, RefusalsAnswerAtOnceAndOnlyAnUnfilledShowLoads) {
    ScriptedRewardedController rewarded;
    std::vector<R> results;
    ShowTo(rewarded, results);
    EXPECT_THAT(results, ElementsAre(R::NotReady)) << "not initialised";

    rewarded.Initialize();
    EXPECT_EQ(rewarded.requests, 1) << "activation loads";
    results.clear();
    ShowTo(rewarded, results);
    rewarded.script.push_back({false});
    rewarded.AnswerLoads();
    Online(false);
    ShowTo(rewarded, results);
    rewarded.Fill(1.0);
    EXPECT_FALSE(rewarded.IsReady()) << "offline";
    // While offline the held ad counts as not ready and its value reads 0; once the connection is
    // back, the value of 1.0 is reported again without a new Fill.
    EXPECT_DOUBLE_EQ(rewarded.LoadedAdEcpm(), 0);
    ShowTo(rewarded, results);
    EXPECT_THAT(results, ElementsAre(R::NoFillFirstRequest, R::NoConnection, R::NoConnectionWithFill));
    EXPECT_EQ(rewarded.requests, 1) << "offline shows request nothing; the failed load retries later";

    // Back online: the reconnection loads; a consumed ad answers NoFill after it and loads again.
    Online(true);
    EXPECT_TRUE(rewarded.IsReady());
    EXPECT_DOUBLE_EQ(rewarded.LoadedAdEcpm(), 1.0);
    results.clear();
    ShowTo(rewarded, results);
    rewarded.Play();
    rewarded.Reward();
    rewarded.Close();
    rewarded.script.push_back({false});
    rewarded.AnswerLoads();
    // Taken after the scripted failure, so the one extra request is the load begun by the unfilled
    // Show itself and not the one after the close.
    const int before = rewarded.requests;
    ShowTo(rewarded, results);
    EXPECT_THAT(results, ElementsAre(R::Success, R::NoFill));
    EXPECT_EQ(rewarded.requests, before + 1);

    // A no-ads user still watches rewarded ads.
    Core::UserData::SetNoAds();
    rewarded.Fill(2.0);
    results.clear();
    ShowTo(rewarded, results);
    EXPECT_EQ(rewarded.shows, 2);
    EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::Rewarded);
    EXPECT_EQ(BaseRewardedController::ScreenName(), "Level");
}

TEST_F(BaseRewardedControllerTest, AFailedPlayIsRetriedOnceSilentlyThenAnswered) {
    ScriptedRewardedController rewarded;
    rewarded.Initialize();
    rewarded.Fill(1.0);
    std::vector<R> results;
    ShowTo(rewarded, results);
    rewarded.Fill(1.0);  // the SDK holds another ad for the retry
    rewarded.FailToPlay();
    // The failed play starts a second one with the ad filled above, and neither the callback nor
    // the internal pause changes in between. The second failure ends the chain with one answer and
    // the pause lifted.
    EXPECT_EQ(rewarded.shows, 2);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Core::AppPauseTracker::IsPausedInternally());
    rewarded.FailToPlay();
    EXPECT_THAT(results, ElementsAre(R::FailedToPlay));
    EXPECT_FALSE(Core::AppPauseTracker::IsPausedInternally());
}

TEST_F(BaseRewardedControllerTest, FailedLoadsBackOffAndARetryAfterDeactivationStartsNothing) {
    ScriptedRewardedController rewarded;
    rewarded.Initialize();
    std::vector<int> waits;
    for (int failure = 1; failure <= 8; ++failure) {
        rewarded.script.push_back({false});
        rewarded.AnswerLoads();
        const int before = rewarded.requests;
        int waited = 0;
        while (rewarded.requests == before && waited < 200) {
            Wait(1);
            ++waited;
        }
        waits.push_back(waited);
    }
    EXPECT_THAT(waits, ElementsAre(7, 9, 13, 21, 37, 69, 133, 133));

    // A retry that comes due while deactivated starts no load and leaves no load in flight.
    rewarded.script.push_back({false});
    rewarded.AnswerLoads();
    // Deactivation comes while a retry is still due. A load begun then would have no callbacks to
    // report its end and could leave the controller waiting, so the retry has to start nothing.
    rewarded.Deactivate();
    Wait(140);
    EXPECT_FALSE(rewarded.ActiveRequest());
    EXPECT_FALSE(rewarded.pending) << "no load without its callbacks";
    const int before = rewarded.requests;
    rewarded.Activate();
    EXPECT_EQ(rewarded.requests, before + 1) << "activation loads again";
    EXPECT_TRUE(rewarded.requestEvents);
}

// ---- the rewarded interstitial ----

// A mediation whose interstitial and rewarded components are the scripted controllers.
class ScriptedControllersManager final : public IAdManager {
public:
    // The type name under which the registry looks for the Max manager. Carrying it lets this
    // class be found when Ads is asked for "max", which the cast in the fixture confirms.
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Max.MaxAdManager";

    ScriptedAds::ScriptedBanner banner;
    ScriptedInterstitialController inter;
    ScriptedRewardedController rewarded;

    IBannerController* Banner() override { return &banner; }
    IInterstitialController* Interstitial() override { return &inter; }
    IRewardedController* RewardedVideo() override { return &rewarded; }
    void LoadBannerComponent() override {}
    void LoadInterstitialComponent() override {}
    void LoadRewardedComponent() override {}
    void InitializeSDK() override {}
    bool ActivateBannerComponent() override { return true; }
    bool ActivateInterstitialComponent() override { return true; }
    bool ActivateRewardedVideoComponent() override { return true; }
    void OpenTestPanel() override {}
};

class RewardedInterControllerTest : public BaseRewardedControllerTest {
protected:
    RewardedInterControllerTest() {
        // The order matters: the real managers leave the registry and the scripted one enters it
        // before InitAdManagers looks for one. The controllers are initialised last because they
        // belong to the manager that Ads hands out.
        ScriptedAds::WithoutRealAdManagers();
        Platform::TypeRegistry::Global().Add<ScriptedControllersManager, IAdManager>("Corvane.Mediation.Max.Core");
        Ads::InitAdManagers();
        manager = &dynamic_cast<ScriptedControllersManager&>(Ads::GetAdManager("max"));
        manager->inter.Initialize();
        manager->rewarded.Initialize();
    }
    ~RewardedInterControllerTest() override {
        // Ads is reset while the registry still holds the scripted type, and then the registry is
        // put back. The manager pointer is borrowed from Ads and must not be used after this.
        Ads::ResetForTests();
        ScriptedAds::RestoreTypeRegistry();
    }

    ScriptedControllersManager* manager = nullptr;
};

TEST_F(RewardedInterControllerTest, TheInterstitialServesOnlyWhenItBeatsTheWeightedRewardedAd) {
    auto& ri = dynamic_cast<RewardedInterController&>(*Ads::RewardedInter());
    EXPECT_FLOAT_EQ(ri.InterCoefficient(), 999);
    std::vector<R> results;
    // Nothing loaded on either side: the rewarded controller answers.
    ri.Show(GameData::ScreenInternal("Level"), "hint", Into(results));
    EXPECT_THAT(results, ElementsAre(R::NoFillFirstRequest));
    EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::RewardedInter);

    manager->inter.Fill(2.5);
    manager->rewarded.Fill(0.01);
    // 0.01 × 999 = 9.99 beats 2.5, so the rewarded ad is next; with 100 the product is 1 and the
    // interstitial wins. LoadedAdEcpm reports the plain value of the chosen ad, 0.01 or 2.5, not
    // the weighted one.
    EXPECT_FALSE(ri.NextIsInterstitial()) << "2.5 against 0.01 × 999";
    EXPECT_DOUBLE_EQ(ri.LoadedAdEcpm(), 0.01);
    Remote("CRV_rewardedinter_coefficient", "100");
    ri.SetInterstitialCoefficient();
    EXPECT_TRUE(ri.NextIsInterstitial()) << "2.5 against 0.01 × 100";
    EXPECT_DOUBLE_EQ(ri.LoadedAdEcpm(), 2.5);

    Remote("CRV_rewardedinter_coefficient", "999");
    ri.SetInterstitialCoefficient();
    results.clear();
    ri.Show(GameData::ScreenInternal("Level"), "hint", Into(results));
    EXPECT_EQ(manager->rewarded.shows, 1);
    EXPECT_EQ(manager->inter.shows, 0);
    manager->rewarded.Play();
    manager->rewarded.Reward();
    manager->rewarded.Close();
    EXPECT_THAT(results, ElementsAre(R::Success));
    EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::RewardedInter);

    // Consumed and unfilled, with the interstitial left out: -99 from the rewarded controller.
    manager->inter.Deactivate();
    manager->rewarded.script.push_back({false});
    manager->rewarded.AnswerLoads();
    EXPECT_FALSE(ri.IsReady());
    results.clear();
    ri.Show(GameData::ScreenInternal("Level"), "hint", Into(results));
    EXPECT_THAT(results, ElementsAre(R::NoFill));
}

TEST_F(RewardedInterControllerTest, ItsInterstitialSkipsTheLevelCooldownAndNoAdsGatesAndKeepsTheCooldown) {
    Remote("CRV_inter_config", R"({"min_level":5,"default":60})");
    SetLevel(1);
    Core::UserData::SetNoAds();
    // Starts the 60 s cooldown by hand. Together with level 1 against a minimum of 5 and the
    // no-ads flag, three gates are closed; the modifier opens two of them, which leaves Cooldown
    // as the answer.
    manager->inter.ResetCooldown();  // an interstitial was just shown
    manager->inter.Fill(2.5);
    AdConditionModifier anyone;
    anyone.MinimumLevel = 0;
    anyone.IgnoreNoAds = true;
    EXPECT_EQ(manager->inter.CanShow(), AdAttemptResult::NoAds);
    EXPECT_EQ(manager->inter.CanShow(anyone), AdAttemptResult::Cooldown);

    // 10 s of the cooldown remain, so a plain interstitial would be refused; the combined
    // controller shows it all the same. With no rewarded ad loaded, 0 × 999 loses to 2.5.
    Wait(50);
    std::vector<R> results;
    Ads::RewardedInter()->Show(GameData::ScreenInternal("Level"), "hint", Into(results));
    ASSERT_EQ(manager->inter.shows, 1) << "rewarded 0 against interstitial 2.5";
    EXPECT_TRUE(results.empty());
    manager->inter.Play();
    manager->inter.Dismiss();
    // The caller gets a rewarded result although the interstitial sends no reward signal: its
    // dismissal after playing counts as Success.
    EXPECT_THAT(results, ElementsAre(R::Success));
    EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::RewardedInter);

    manager->inter.Fill(2.5);
    // 50 + 11 = 61 s have passed since ResetCooldown but 11 since the interstitial played here, so
    // Success proves that this show did not restart the cooldown.
    Wait(11);
    EXPECT_EQ(manager->inter.CanShow(anyone), AdAttemptResult::Success) << "60 s from the earlier interstitial, not from this one";
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
