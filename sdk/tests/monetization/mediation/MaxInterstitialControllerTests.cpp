/*
 * These tests follow the interstitial controller from its choice of ad unit through load, show,
 * close and retry, and check when its header-bidding request goes out. A controller is built on
 * the fixture's initialised manager; building it starts the bid, while Initialize starts the ad
 * flow once the SDK is ready. Both finish in later frames, so each step is followed by a Wait
 * before its result is read. Remote values, inventory and bids have to be set before the step that
 * uses them.
 */
#include "sdk/monetization/mediation/MaxInterstitialController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"
#include "sdk/tests/monetization/ads/ScriptedAdManagers.h"
#include "sdk/tests/monetization/mediation/MaxFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Max::Tests {
namespace {

using ::testing::ElementsAre;

class MaxInterstitialControllerTest : public MaxFixture {
protected:
    MaxInterstitialControllerTest() {
        // Level 1 and zero pacing let CanShow succeed for the fixture's level 50 player right
        // after a load, and again after a previous ad.
        Remote("CRV_inter_config", R"({"min_level":1,"cooldown":0,"level_interval":0})");
        manager.InitializeSDK();
    }
    MaxInterstitialController Make() { return MaxInterstitialController(manager.Interpreter(), manager.AmazonInterpreter()); }

    MaxAdManager manager;
};

TEST_F(MaxInterstitialControllerTest, TheAdUnitIsTheTestUnitOnlyWhenOneIsConfigured) {
    // The order of choice is the test unit if the switch is on and the unit isn't empty, then the
    // multi-mediation unit if the flag is set, then the plain one.
    EXPECT_THAT(ControllerSupport::ChooseAdUnitIds("test", "multi", "plain", false), ElementsAre("plain"));
    EXPECT_THAT(ControllerSupport::ChooseAdUnitIds("test", "multi", "plain", true), ElementsAre("multi"));
    MaxAdManager::UseTestAdUnits() = true;
    EXPECT_THAT(ControllerSupport::ChooseAdUnitIds("test", "multi", "plain", true), ElementsAre("test"));
    EXPECT_THAT(ControllerSupport::ChooseAdUnitIds("", "multi", "plain", false), ElementsAre("plain"));
    EXPECT_THAT(ControllerSupport::ChooseAdUnitIds("", "multi", "plain", true), ElementsAre("multi"));
    // With several units a failure moves the next load to the next unit, and the back-off waits for
    // a whole round.
    const std::vector<std::string> units{"a", "b", "c"};
    // The failure count picks the unit by remainder: 4 failures over 3 units give index 1, which
    // is "b".
    EXPECT_EQ(ControllerSupport::ActiveUnit(units, 4), "b");
    // Four failures are not a whole number of rounds over 3 units, so the next unit is tried at
    // once. Six are two rounds and wait 5 + 2^2 = 9 s; three failures of a single unit wait 5 +
    // 2^3 = 13 s. At 40 the result is 133 = 5 + 2^7, so the growth is capped.
    EXPECT_FLOAT_EQ(ControllerSupport::RetryInterval(4, 3), 0.0f);
    EXPECT_FLOAT_EQ(ControllerSupport::RetryInterval(6, 3), 9.0f);
    EXPECT_FLOAT_EQ(ControllerSupport::RetryInterval(3, 1), 13.0f);
    EXPECT_FLOAT_EQ(ControllerSupport::RetryInterval(40, 1), 133.0f);
}

TEST_F(MaxInterstitialControllerTest, WhileTheFacadeRunsInterstitialsOnTwoMediationsTheMultiMediationUnitLoadsAndShows) {
    // The facade's rule set decides on multi-mediation; the other adapters are scripted, so that only
    // this controller talks to the SDK.
    struct RestoreRegistry {
        // A destructor does the restoring because a failed ASSERT returns from the test early, and
        // the type registry is global.
        ~RestoreRegistry() { ScriptedAds::RestoreTypeRegistry(); }
    } restore;
    ScriptedAds::RegisterScriptedMax();
    ScriptedAds::RegisterScriptedAdmob();
    struct Case {
        const char* rules;
        bool testUnits;
        const char* testUnit;
        const char* unit;
    };
    constexpr const char* kBoth = R"({"InterstitialRules":[{"mediationName":"max"},{"mediationName":"admob","levelInterval":"-50"}]})";
    // The unit in the last column is the expected one. The last case still has a multi-mediation
    // unit configured, but with a single mediation in the rules the plain unit must win.
    for (const Case& c : {Case{kBoth, false, "inter-test", "inter-multi"},
                          Case{kBoth, true, "", "inter-multi"},  // test units on without a test unit
                          Case{kBoth, true, "inter-test", "inter-test"},
                          Case{R"({"InterstitialRules":[{"mediationName":"max"}]})", false, "inter-test", "inter-unit"}}) {
        SCOPED_TRACE(c.unit);
        Configure([&c](Core::CorvaneData& data) {
            data.ApplovinAndroidInterstitialMultiMediationAdUnitId = "inter-multi";
            data.ApplovinAndroidInterstitialABTestAdUnitId = c.testUnit;
            data.AdMobAndroidInterstitialMultiMediationAdUnitId = "admob-inter-multi";
        });
        // The rules have to be in place before InitAdManagers, because the facade sets up its
        // mediations from them and the controller's choice of unit depends on the outcome.
        Remote("CRV_mediation_rules", c.rules);
        Ads::InitAdManagers();
        MaxAdManager::UseTestAdUnits() = c.testUnits;
        Inventory(c.unit, "NetM", 3.0);
        // The SDK's record keeps growing over all cases, so each one looks just at the lines added
        // after this mark.
        const std::size_t mark = Sdk::Record().Lines().size();

        MaxInterstitialController inter = Make();
        inter.Initialize();
        Wait(0.5);
        std::vector<std::string> loads;  // the ad units the SDK was asked to load since the mark
        const auto lines = Sdk::Record().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            if (lines[i].find(R"("call":"load_ad")") == std::string::npos) continue;
            // The 11 is the length of the key with its colon and both kinds of quote before the
            // value, so the text from there to the next quote is the unit.
            const auto start = lines[i].find(R"("ad_unit":")") + 11;
            loads.push_back(lines[i].substr(start, lines[i].find('"', start) - start));
        }
        // Checked before the show, because closing an ad starts another load. ElementsAre also
        // fails if a second unit was loaded beside the expected one.
        EXPECT_THAT(loads, ElementsAre(c.unit));
        ASSERT_EQ(inter.CanShow(), AdAttemptResult::Success);
        inter.Show(GameData::ScreenInternal("Level"), "level_end", [](AdAttemptResult) {}, {});
        Wait(0.2);
        ASSERT_TRUE(Sdk::FullscreenAdOnScreen().has_value());
        EXPECT_EQ(Sdk::FullscreenAdOnScreen()->adUnitId, c.unit);
        EXPECT_TRUE(Sdk::TapClose());
        Wait(0.5);
        // Ends this case's controller before the next case builds its own on the same SDK.
        inter.Deactivate();
    }
}

TEST_F(MaxInterstitialControllerTest, AnAdLoadsShowsAndClosesThroughTheSdkWithTheFlowsPricesOnItsUnit) {
    Inventory("inter-unit", "NetA", 2.0);
    MaxInterstitialController inter = Make();
    inter.Initialize();
    // Initialize returns before the SDK has finished starting, so activation comes with a later
    // frame.
    EXPECT_FALSE(inter.IsActivated()) << "waits for the SDK";
    Wait(0.5);
    ASSERT_TRUE(inter.IsActivated());
    // The flow's prices, as invariant decimals (the ceiling of the first request is 10 times its reference).
    EXPECT_EQ(Sdk::AdUnitExtraParameter(Platform::Services::MediationFormat::Interstitial, "inter-unit", "fEr2o"), "10");
    EXPECT_FALSE(Sdk::AdUnitExtraParameter(Platform::Services::MediationFormat::Interstitial, "inter-unit", "aQ1Cb").empty());
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::Success);
    EXPECT_DOUBLE_EQ(inter.LoadedAdEcpm(), 2.0);

    // The callback captures this list by reference, so it must outlive the show. It stays empty
    // while the ad is on screen and gets exactly one result on the close, which guards against
    // both an early and a double report.
    std::vector<AdAttemptResult> results;
    inter.Show(GameData::ScreenInternal("Level"), "level_end", [&](AdAttemptResult r) { results.push_back(r); }, {});
    Wait(0.2);
    ASSERT_TRUE(Sdk::FullscreenAdOnScreen().has_value());
    EXPECT_EQ(Sdk::FullscreenAdOnScreen()->placement, "1.0.0");
    EXPECT_TRUE(Core::AppPauseTracker::IsPaused());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Sdk::TapClose());
    Wait(0.5);
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::Success));
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
    EXPECT_EQ(inter.SessionInterCount(), 1);
    // One load is for the ad just shown, the other is started by its close.
    EXPECT_EQ(Sdk::LoadCount(Platform::Services::MediationFormat::Interstitial, "inter-unit"), 2) << "the next ad loads";
    EXPECT_EQ(Sent().EventsNamed("Inter_Impression").size(), 1u);
}

TEST_F(MaxInterstitialControllerTest, AFailedLoadNamesItsUnitAndIsRetriedAfterTheBackOff) {
    MaxInterstitialController inter = Make();
    inter.Initialize();
    // No inventory is set, so the first load fails and RequestCount goes to 1; the fill further
    // down brings it back to 0.
    Wait(0.5);
    EXPECT_EQ(inter.RequestCount(), 1);
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/INT: Failed to load: inter-unit No Fill no ad sources"));
    Inventory("inter-unit", "NetA", 2.0);
    // The first back-off is 5 + 2^1 = 7 s. At most 6.7 s have passed since Initialize after this
    // wait, so no retry is due, and the next wait goes past 8 s.
    Wait(6.0);
    EXPECT_EQ(inter.RequestCount(), 1);
    Wait(1.5);
    EXPECT_EQ(inter.RequestCount(), 0) << "filled on the retry after 7 s";
    EXPECT_TRUE(inter.IsReady());
}

TEST_F(MaxInterstitialControllerTest, HeaderBiddingWaitsForTheAddOnThenBidsOncePerUnitAndProcess) {
    // The fixture's manager started the add-on, which answers at the next frame.
    Bidding::SetBid("inter-slot", 3.0);
    MaxInterstitialController inter = Make();
    Wait(0.5);
    ASSERT_EQ(Bidding::Requests().size(), 1u);
    EXPECT_TRUE(Bidding::Requests()[0].video);
    const std::any* bid =
        Sdk::AdUnitLocalExtraParameter(Platform::Services::MediationFormat::Interstitial, "inter-unit", "amazon_ad_response");
    ASSERT_NE(bid, nullptr);
    // Units that already sent a bid are kept in a static set, so neither a refresh of the same
    // units nor a second controller asks again.
    inter.RefreshAdUnitIds();
    MaxInterstitialController another = Make();
    Wait(1);
    EXPECT_EQ(Bidding::Requests().size(), 1u) << "unchanged units start no second request";

    // An add-on that never initialises: the request goes after five waits, 26 s in all.
    Forget();
    Bidding::SetInitializes(false);
    Bidding::Install(DataFolder());
    manager.AmazonInterpreter().Initialize("bidding-app");
    MaxInterstitialController late = Make();
    // The waits are 0, 1, 3, 7 and 15 s. This wait ends at 25.6 s, just short of their sum of 26
    // s, and the next one at 26.7 s, after which the request goes out although the add-on never
    // came up.
    Wait(25.5);
    EXPECT_TRUE(Bidding::Requests().empty());
    Wait(1.0);
    EXPECT_EQ(Bidding::Requests().size(), 1u);
    // With n waits of 2^k - 1 s each the sum is 2^n - 1 - n: 31 - 5 = 26 for five and 1023 - 10 =
    // 1013 for ten.
    EXPECT_DOUBLE_EQ(ControllerSupport::LongestHeaderBidWait(5), 26.0);
    EXPECT_DOUBLE_EQ(ControllerSupport::LongestHeaderBidWait(10), 1013.0);
}

TEST_F(MaxInterstitialControllerTest, TheB2BParameterNamesTheUnitKnownAtInitialisation) {
    // Replaces the config set in the fixture's constructor, and must come before the controller
    // that reads it is initialised.
    Remote("CRV_inter_config", R"({"min_level":1,"disable_b2b":true})");
    MaxInterstitialController inter = Make();
    inter.Initialize();
    Wait(0.5);
    EXPECT_EQ(Sdk::SdkExtraParameter("disable_b2b_ad_unit_ids"), "inter-unit");
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal::Max::Tests
