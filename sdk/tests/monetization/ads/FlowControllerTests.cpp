/*
 * Checks how an ad flow turns the revenue of its fills into a price ceiling and floor. A flow
 * reports both through the setters given at construction; the fixture's setters append to vectors,
 * so a test reads a history and clears it before the step it is about. Pause(true) writes the
 * flow's state to preferences and a flow made later reads it back, so destroying one and making
 * another stands in for a restart. How far the clock moved in between decides whether the old
 * period continues or a new one begins.
 */
#include "sdk/monetization/ads/FlowController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using Platform::Engine::LogType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FlowControllerTest : public Tests::CorvaneFixture {
protected:
    FlowControllerTest() {
        Step();
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
    }

    // A flow of the type as a controller makes it, its setters recording what they get.
    std::unique_ptr<FlowController> Make(AdType type = AdType::Inter, bool manual = false) {
        // Without manual the last setter is empty, and the flow has to work without it. The
        // lambdas append through this, so a flow must not outlive the fixture.
        return std::make_unique<FlowController>(
            type, FlowController::DoubleSetter::FromCallable([this](double v) { ceilings.push_back(v); }),
            FlowController::DoubleSetter::FromCallable([this](double v) { floors.push_back(v); }),
            manual ? FlowController::BoolSetter::FromCallable([this](bool v) { manualFlow.push_back(v); })
                   : FlowController::BoolSetter{});
    }
    static void Remote(const std::string& key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, std::move(value));
    }
    static void Pause(bool paused) { Core::BaseMonoManager::InvokeOnApplicationPause(paused); }
    // An ad of this eCPM (the mediation reports revenue per impression).
    static void Fill(FlowController& flow, const std::string& id, double ecpm, std::string network = "net") {
        // eCPM is the price of a thousand impressions, hence the division: an eCPM of 3.5 goes in
        // as 0.0035.
        flow.OnAdLoaded(id, network, ecpm / 1000.0);
    }
    std::string Pref(std::string_view key) { return App().Preferences().GetString(key, "<none>"); }

    std::vector<double> ceilings;
    std::vector<double> floors;
    std::vector<bool> manualFlow;
};

TEST_F(FlowControllerTest, AReturnWithinTheOutOfSessionLimitContinuesThePeriodALongerAbsenceStartsOne) {
    {
        auto flow = Make();
        // First start ever: a new period from the reset reference.
        EXPECT_THAT(ceilings, ElementsAre(5000.0));
        EXPECT_THAT(floors, ElementsAre(0.0));
        EXPECT_FALSE(flow->FloorStepIsActive());
        Fill(*flow, "a", 2.0);
        Fill(*flow, "b", 3.5);
        Fill(*flow, "c", 1.0);
        EXPECT_DOUBLE_EQ(flow->GetCeilingReferenceECPM(), 3.5) << "best held ad";
        ASSERT_EQ(flow->MaxFillData().size(), 1u);
        EXPECT_DOUBLE_EQ(flow->MaxFillData().back(), 3.5) << "a lower fill leaves the period's maximum";
        Pause(true);
    }
    EXPECT_EQ(Pref("CRV.FlowFillData.Inter"), "3.5");
    EXPECT_EQ(Pref("CRV.FlowECPM.Inter"), "3.5");
    EXPECT_NE(Pref("CRV.FlowTime.Inter"), "0");

    // 1800 seconds, well inside the default out-of-session limit of 7200.
    AdvanceClock(30 * 60);
    ceilings.clear();
    {
        auto flow = Make();
        EXPECT_THAT(ceilings, ElementsAre(17.5)) << "the stored reference, 5 × 3.5";
        Fill(*flow, "d", 3.0);
        EXPECT_EQ(flow->MaxFillData().size(), 1u) << "still the same period";
        Fill(*flow, "e", 8.0);
        ASSERT_EQ(flow->MaxFillData().size(), 1u);
        EXPECT_DOUBLE_EQ(flow->MaxFillData().back(), 8.0);
        Pause(true);
        // A resume within the limit keeps the reference in memory (it is below 1000).
        ceilings.clear();
        Pause(false);
        EXPECT_TRUE(ceilings.empty());
    }

    Remote("CRV_flow_inter", R"({"ceiling_factor": 2})");
    // 10800 seconds exceed the limit of 7200, so the start takes the mean of the stored maxima, (4
    // + 8 + 12) / 3 = 8, instead of the last reference. The preference is replaced before Make
    // because the flow reads it while being built.
    AdvanceClock(3 * 3600);
    App().Preferences().SetString("CRV.FlowFillData.Inter", "4,8,,12");
    ceilings.clear();
    auto flow = Make();
    EXPECT_THAT(ceilings, ElementsAre(16.0)) << "2 × the mean of the stored maxima, the empty part skipped";
    EXPECT_DOUBLE_EQ(flow->AverageMaxFillECPM(), 8.0);
    // The mean was still 8 just before, so the new period's entry comes with its first fill and
    // not with the start.
    Fill(*flow, "f", 1.0);
    EXPECT_THAT(flow->MaxFillData(), ElementsAre(4.0, 8.0, 12.0, 1.0)) << "a new period's entry";
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/ADS_FLOW_Inter: Registered a new max fill ecpm: 1"));
}

TEST_F(FlowControllerTest, TwelvePeriodsKeepTheElevenNewestMaxima) {
    // The maxima run from 0.5 to 6.0. Dropping the oldest leaves 1.0 to 6.0, eleven values with a
    // mean of 3.5. The three hours after each round are what make the next start a new period.
    for (int period = 1; period <= 12; ++period) {
        auto flow = Make(AdType::Rewarded);
        Fill(*flow, "ad", period * 0.5);
        Pause(true);
        AdvanceClock(3 * 3600);
    }
    auto flow = Make(AdType::Rewarded);
    ASSERT_EQ(flow->MaxFillData().size(), 11u);
    EXPECT_DOUBLE_EQ(flow->MaxFillData().front(), 1.0);
    EXPECT_DOUBLE_EQ(flow->MaxFillData().back(), 6.0);
    EXPECT_DOUBLE_EQ(flow->AverageMaxFillECPM(), 3.5);
}

TEST_F(FlowControllerTest, APauseBeforeAnyFillStoresTimeZeroSoTheNextStartIsALongAbsence) {
    {
        auto flow = Make();
        Fill(*flow, "a", 2.0);
        Pause(true);
    }
    {
        auto flow = Make();  // a second process, paused before it fills
        Pause(true);
    }
    EXPECT_EQ(Pref("CRV.FlowTime.Inter"), "0");
    // The planted reference of 3 would give a ceiling of 15, while the stored mean of 2 gives 10,
    // so the result shows which of the two was used.
    App().Preferences().SetString("CRV.FlowECPM.Inter", "3");
    ceilings.clear();
    auto flow = Make();
    EXPECT_THAT(ceilings, ElementsAre(10.0)) << "5 × the stored mean, not the stored reference";
}

TEST_F(FlowControllerTest, FailuresWalkTheFloorDownTheFactorsThenLiftTheCeiling) {
    struct Case {
        const char* record;
        std::vector<double> floors;  // after the fill, then after each failure
        int liftsAfterFailure;       // the failure that lifts the ceiling to 5 × 1000
    };
    // With a fill of 10 the factors give floors of 5, 2.5 and 1.25. The third failure runs out of
    // factors and sends 0; the fourth has no floor left to lower and lifts the ceiling. Without
    // factors the floor is 0 from the start, so the first failure already lifts it.
    for (const Case& c : {Case{R"({"floor_factors": [0.5, 0.25, 0.125]})", {5.0, 2.5, 1.25, 0.0, 0.0}, 4},
                          Case{R"({"ceiling_factor": 5})", {0.0, 0.0, 0.0, 0.0, 0.0}, 1}}) {
        SCOPED_TRACE(c.record);
        Remote("CRV_flow_banner", c.record);
        ceilings.clear();
        floors.clear();
        manualFlow.clear();
        auto flow = Make(AdType::Banner, true);
        // The manual setter receives true when the record has floor factors and false when it has
        // none.
        EXPECT_THAT(manualFlow, ElementsAre(c.floors[0] > 0));
        Fill(*flow, "a", 10.0);
        // Showing the ad takes it out of the held ones, yet the floors after the failures still
        // derive from its 10.
        flow->OnAdShown("a");  // the banner shows what it loads
        EXPECT_TRUE(flow->FilledAdData().empty());
        floors.erase(floors.begin());  // the start's floor
        ceilings.clear();
        for (int failure = 1; failure <= 4; ++failure) {
            flow->OnAdFailedToLoad(failure);
            // The vector is not cleared inside the loop, so it stays filled after the lift, and
            // the comparison pins the failure at which the lift first happens.
            EXPECT_EQ(ceilings.empty(), failure < c.liftsAfterFailure) << "failure " << failure;
        }
        EXPECT_THAT(floors, ::testing::ElementsAreArray(c.floors));
        EXPECT_THAT(ceilings, Contains(5000.0));
        EXPECT_EQ(flow->GetCeilingReferenceECPM(), FlowController::CEILING_ECPM_RESET_VALUE);
    }
}

TEST_F(FlowControllerTest, ARecordLackingKeysKeepsTheirDefaults) {
    Remote("CRV_flow_inter", R"({"floor_factors": [0.5], "network_hard_caps": {"netA": 3}})");
    auto flow = Make();
    EXPECT_EQ(flow->Config().GetInSessionTimeLimit(), 3600);
    EXPECT_EQ(flow->Config().GetOutSessionTimeLimit(), 7200);
    EXPECT_FLOAT_EQ(flow->Config().GetCeilingFactor(), 5.0f);
    EXPECT_EQ(flow->Config().GetNetworkHardCapForNetwork("netA"), 3);
    EXPECT_EQ(flow->Config().GetNetworkHardCapForNetwork("other"), 0);
    Fill(*flow, "a", 2.0);
    AdvanceClock(600);
    Fill(*flow, "b", 4.0);
    EXPECT_DOUBLE_EQ(flow->GetCeilingReferenceECPM(), 4.0) << "no in-session reset ten minutes in";
    // The map has an entry for the network with a hard cap, and the fills from "net" add none of
    // their own.
    EXPECT_THAT(flow->NetworkRequestCounts(), ElementsAre(std::pair<const std::string, std::int32_t>("netA", 0)));

    // Past the in-session limit the ceiling is lifted, and the period keeps its entry.
    AdvanceClock(3601);
    // 3601 seconds since the last fill and 4201 since the start both exceed the limit of 3600.
    // This fill brings the reset, although the ad of 4.0 is still held.
    Fill(*flow, "c", 1.0);
    EXPECT_EQ(flow->GetCeilingReferenceECPM(), FlowController::CEILING_ECPM_RESET_VALUE);
    EXPECT_THAT(flow->MaxFillData(), ElementsAre(4.0));
}

TEST_F(FlowControllerTest, ShowingAnAdWithoutALoadLogsTheHeldAds) {
    auto flow = Make();
    Fill(*flow, "held", 2.0, "netA");
    // An unknown ID is reported as an error and leaves the held ad in place.
    flow->OnAdShown("stranger");
    EXPECT_THAT(SdkLines(LogType::Error),
                Contains(HasSubstr("CORVANE/ADS_FLOW_Inter: An ad with unregistered ID is being shown: stranger. "
                                   "Registered ad data: {\"held\":")));
    EXPECT_EQ(flow->FilledAdData().size(), 1u);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
