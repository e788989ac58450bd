/*
 * Checks that the rewarded controller reports its result when the ad closes, sends revenue with
 * the screen and reason given to Show, and holds back its header-bidding request while the add-on
 * isn't ready. Both tests build a controller on an initialised manager, then let simulated time
 * pass.
 */
#include "sdk/monetization/mediation/MaxRewardedController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "sdk/tests/monetization/mediation/MaxFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Max::Tests {
namespace {

using ::testing::ElementsAre;
using Platform::Services::MediationFormat;

class MaxRewardedControllerTest : public MaxFixture {
protected:
    MaxRewardedControllerTest() { manager.InitializeSDK(); }
    MaxRewardedController Make() { return MaxRewardedController(manager.Interpreter(), manager.AmazonInterpreter()); }

    MaxAdManager manager;
};

TEST_F(MaxRewardedControllerTest, AWatchedAdRewardsOnItsCloseAndReportsItsRevenueWithItsScreen) {
    Inventory("rewarded-unit", "NetB", 4.0);
    MaxRewardedController rewarded = Make();
    rewarded.Initialize();
    Wait(0.5);
    ASSERT_TRUE(rewarded.IsReady());
    EXPECT_FALSE(Sdk::AdUnitExtraParameter(MediationFormat::Rewarded, "rewarded-unit", "fEr2o").empty());
    std::vector<RewardedAttemptResult> results;
    rewarded.Show(GameData::ScreenInternal("Level"), "hint", [&](RewardedAttemptResult r) { results.push_back(r); });
    Wait(0.2);
    // While the ad is on screen no result may have come; the reward belongs to the close, and
    // exactly one is expected after it.
    EXPECT_TRUE(results.empty());
    Sdk::TapClose();
    Wait(1.5);
    EXPECT_THAT(results, ElementsAre(RewardedAttemptResult::Success));
    const auto events = EventParameters("Ad_Revenue");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], ::testing::IsSupersetOf({"ad_format=Rewarded Ad", "screen=Level", "reason=hint"}));
    EXPECT_EQ(Sent().EventsNamed("Rewarded_Impression").size(), 1u);
}

TEST_F(MaxRewardedControllerTest, ItsHeaderBiddingRequestWaitsTenTimesFor1013SecondsInAll) {
    // Not the 511 s of the last wait alone: the waits 0, 1, 3 … 511 s add up to 1013 s.
    Forget();
    Bidding::SetInitializes(false);
    Bidding::Install(DataFolder());
    manager.AmazonInterpreter().Initialize("bidding-app");
    MaxRewardedController rewarded = Make();
    // Nine waits end at 502 s and the last runs from there to 1013 s. This call reaches 600.1 s,
    // past 511 s but inside the last wait; the next reaches 1012.2 s, still too early, and the
    // third 1014.3 s.
    Wait(600);
    EXPECT_TRUE(Bidding::Requests().empty()) << "still waiting after the 511 s wait began";
    Wait(412);
    EXPECT_TRUE(Bidding::Requests().empty());
    Wait(2);
    ASSERT_EQ(Bidding::Requests().size(), 1u);
    EXPECT_EQ(Bidding::Requests()[0].slotId, "rewarded-slot");
    EXPECT_TRUE(Bidding::Requests()[0].video);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal::Max::Tests
