/*
 * Checks how ad and purchase revenue is totalled, stored, equalized and turned into events. Ad
 * revenue comes in as thousandths, purchases in whole units. Each addition updates the totals, and
 * its effects are read from the getters, the preferences, the event records of the three services
 * and the listeners. Configuration and stored totals have to be set before the first addition,
 * which starts from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/tests/support/TrackerReset.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::CorvaneData;

class RevenueTrackerTest : public Tests::CorvaneFixture {
protected:
    // The configuration asset the test edits before the first addition.
    CorvaneData& Config() {
        // Built on the first call and then handed over, so the pointer kept here does not own it.
        // Later calls return the same object, which lets a test set several fields in turn; a test
        // that wants the defaults calls this just for its effect.
        if (config_ == nullptr) {
            auto config = std::make_unique<CorvaneData>();
            config_ = config.get();
            CorvaneData::SetInstanceForTests(std::move(config));
        }
        return *config_;
    }
    // Plants a total as an earlier run would have left it. This must come before the first
    // addition.
    void Store(std::string_view key, float value) { App().Preferences().SetFloat(key, value); }
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& e : Internal::AnalyticsManagerPlaceholder::Current()->Events()) names.push_back(e.Name);
        return names;
    }
    static std::vector<std::string> AttributionNames() {
        std::vector<std::string> names;
        for (const auto& e : AppsFlyer::Events()) names.push_back(e.Name);
        return names;
    }

private:
    CorvaneData* config_ = nullptr;
};

TEST_F(RevenueTrackerTest, AnImpressionAddsItsRevenueToTheKindInEveryForm) {
    Config();
    // 2.5 thousandths are 0.0025. With no equalizing factors set, the plain total and both
    // equalized ones hold the same amount, each stored under the kind's key with its own suffix.
    RevenueTracker::AddAdRevenue(2.5f, AdType::Rewarded);
    EXPECT_FLOAT_EQ(RevenueTracker::GetRewardedRevenue(), 0.0025f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 0.0025f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueZerothDayEqualized(), 0.0025f);  // no factors: 1
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueThirdDayEqualized(), 0.0025f);
    for (std::string_view calc : {"", "_Eq0", "_Eq3"}) {
        EXPECT_FLOAT_EQ(App().Preferences().GetFloat("CRV.AdRevenue.Rewarded" + std::string(calc), -1), 0.0025f);
        EXPECT_FLOAT_EQ(RevenueTracker::GetRewardedRevenueRecorded(calc), 0.0025f);
    }
    RevenueTracker::AddAdRevenue(-1, AdType::Banner);  // ignored
    EXPECT_EQ(RevenueTracker::GetBannerRevenue(), 0);
    // A revenue of 0 alone would not show this: the negative amount is dropped before anything is
    // written.
    EXPECT_FALSE(App().Preferences().HasKey("CRV.AdRevenue.Banner"));
}

TEST_F(RevenueTrackerTest, TotalsContinueFromTheStoredValuesAndCountNegativeOnesAsZero) {
    Config();
    Store("CRV.AdRevenue.Banner", 0.5f);
    // Taken as 0, so the 0.25 added next makes 0.25 and not -2.75, and the overall total is 0.5 +
    // 0.25 = 0.75.
    Store("CRV.AdRevenue.Inter", -3.0f);  // corrupted
    RevenueTracker::AddAdRevenue(250, AdType::Inter);
    EXPECT_FLOAT_EQ(RevenueTracker::GetInterRevenue(), 0.25f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 0.75f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalAdRevenue(), 0.75f);
}

TEST_F(RevenueTrackerTest, LevelsCrossedByAnAdditionAreSentInListOrderToEachService) {
    // A level is crossed when it lies above the old total and at or below the new one. From 0.5 to
    // 2.0 those are 1 and 2, while 2.5 is still ahead. The event name carries the level in cents,
    // and each service goes by its own list.
    Config().FirebaseRevenueEventLevels = {0.5f, 1, 2, 2.5f};
    Config().FacebookRevenueEventLevels = {2};
    Config().AppsflyerRevenueEventLevels = {1};
    Store("CRV.AdRevenue.Banner", 0.5f);
    RevenueTracker::AddAdRevenue(1500, AdType::Banner);  // 0.5 → 2.0: 0.5 is the old total, 2 the new

    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Revenue_Reached_100", "Revenue_Reached_200"}));
    EXPECT_EQ(Tests::SocialEvents(), (std::vector<std::string>{"Revenue_Reached_200"}));
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Revenue_Reached_100"}));
}

TEST_F(RevenueTrackerTest, AnImpressionOfAKindLeftOutOfTheTotalsCrossesNoLevelAgain) {
    Config().FirebaseRevenueEventLevels = {1};
    Config().AppsflyerRevenueEventLevels = {1};
    Config().FirebaseRecurringRevenueEventLevels = {1};
    RevenueTracker::AddAdRevenue(1200, AdType::Banner);  // 0 → 1.2 crosses 1
    // These two kinds do not enter the total, which stays at 1.2. Taking the old total as 1.2 less
    // the 0.5 just added would give 0.7, and level 1 would seem crossed a second time.
    for (const AdType kind : {AdType::RewardedInter, AdType::Unknown}) RevenueTracker::AddAdRevenue(500, kind);
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Revenue_Reached_100", "Revenue_Recurred_100"}));
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Revenue_Reached_100"}));
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenue(), 1.2f);
}

TEST_F(RevenueTrackerTest, ARecurringStepSendsOneEventPerAdditionWithTheNewTotal) {
    // A step repeats at each of its multiples. The 0 has none and must be passed over, as it
    // cannot be divided by.
    Config().FirebaseRecurringRevenueEventLevels = {5, 0};
    Config().AppsflyerRecurringRevenueEventLevels = {5};
    Store("CRV.AdRevenue.Banner", 4.9f);
    RevenueTracker::AddAdRevenue(5200, AdType::Banner);  // 4.9 → 10.1 passes 5 and 10

    // Two multiples were passed in one go, yet one event is sent, carrying the full new total and
    // not the multiple.
    const auto events = Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("Revenue_Recurred_500");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].Parameters);
    EXPECT_EQ(*events[0].Parameters, (std::vector<EventParam>{EventParam("revenue", RevenueTracker::GetTotalRevenue())}));
    EXPECT_EQ(AnalyticsNames().size(), 1u);
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Revenue_Recurred_500"}));
}

TEST_F(RevenueTrackerTest, RewardedLevelsWaitForRewardedRevenue) {
    Config().FirebaseRevenueWithRewardedEventLevels = {0.5f, 1};
    Config().AppsflyerRevenueWithRewardedEventLevels = {1};
    // Level 0.5 is now behind the total and is not made up for later: the rewarded addition sends
    // only level 1, which it crosses itself.
    RevenueTracker::AddAdRevenue(750, AdType::Inter);  // passes 0.5 without rewarded revenue
    EXPECT_TRUE(AnalyticsNames().empty());
    RevenueTracker::AddAdRevenue(500, AdType::Rewarded);  // 0.75 → 1.25
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Revenue_Reached_100_Rwd"}));
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Revenue_Reached_100_Rwd"}));
}

TEST_F(RevenueTrackerTest, EqualizedTotalsUseTodaysFactorAndNamedLevels) {
    // The position in each list is the day, so today's factor is the first. A purchase of 0.5
    // becomes 0.5 * 2 = 1.0 in one total and 0.5 * 0.5 = 0.25 in the other, each just reaching its
    // level. These levels have names, which replace the cents in the event name.
    Config().RevenueEqualizerFactors = {2};
    Config().FilteredRevenueEqualizerFactors = {0.5f};
    Config().FirebaseEqualizedRevenueEventLevels = {{"one", 1.0f}};
    Config().AppsflyerEqualizedFilteredRevenueEventLevels = {{"quarter", 0.25f}};
    RevenueTracker::AddIAPRevenue(0.5f);  // day 0: eq0 1.0, eq3 0.25
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueZerothDayEqualized(), 1.0f);
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalRevenueThirdDayEqualized(), 0.25f);
    // Only converts an amount, 3 * 2, and adds nothing to the totals.
    EXPECT_FLOAT_EQ(RevenueTracker::GetZerothDayEqualizedRevenue(3), 6);
    EXPECT_EQ(Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("Revenue_Reached_one_Eq0").size(), 1u);
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Revenue_Reached_quarter_Eq3"}));
}

TEST_F(RevenueTrackerTest, AnEligiblePlayersFirstPurchaseSendsTheTimeToFirstPurchaseOnce) {
    Config();
    // Grants the eligibility that the event depends on, so it has to run before the first
    // purchase.
    RevenueTracker::Init();  // a new user: no first version stored
    EXPECT_TRUE(RevenueTracker::GetFirstPurchaseEligibility());
    EXPECT_TRUE(RevenueTracker::IsFirstPurchase());
    RevenueTracker::AddIAPRevenue(1.99f);
    RevenueTracker::AddIAPRevenue(4.99f);

    auto* analytics = Internal::AnalyticsManagerPlaceholder::Current();
    const auto events = analytics->EventsNamed("time_to_first_purchase");
    ASSERT_EQ(events.size(), 1u);
    // No time has passed, so both figures are zero, but they differ in type: the first is a
    // number, the second a text with two decimals.
    EXPECT_EQ(*events[0].Parameters, (std::vector<EventParam>{EventParam("SinceFirstOpen", 0),
                                                              EventParam("SinceFirstOpenActive", "0.00")}));
    EXPECT_FALSE(RevenueTracker::IsFirstPurchase());
    EXPECT_FLOAT_EQ(RevenueTracker::GetTotalPurchased(), 6.98f);
    // The property holds the sum of both purchases, 1.99 + 4.99, as text with two decimals,
    // although the event was sent only for the first.
    EXPECT_EQ(analytics->UserProperty("totalPurchased"), "6.98");
}

TEST_F(RevenueTrackerTest, APlayerNeverEligibleGetsNoFirstPurchaseEvent) {
    Config();
    // This is a first purchase as well, but Init was never called, so the player was not made
    // eligible.
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_TRUE(Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("time_to_first_purchase").empty());
}

TEST_F(RevenueTrackerTest, ListenersHearEveryAdditionAndAFailingOneDoesNotStopTheOthers) {
    Config();
    std::vector<std::string> heard;
    // Registered first on purpose: the listeners behind it are heard only if its exception is
    // caught call by call.
    RevenueTracker::AddRevenueChangedListener(RevenueTracker::RevenueChangedListener::FromCallable(
        [](RevenueType, float, float) { throw std::runtime_error("listener failed"); }));
    RevenueTracker::AddRevenueChangedListener(RevenueTracker::RevenueChangedListener::FromCallable(
        [&](RevenueType type, float total, float added) {
            heard.push_back("changed " + std::to_string(static_cast<int>(type)) + " " + std::to_string(total) + " " +
                            std::to_string(added));
        }));
    RevenueTracker::AddRevenueAddedListener(RevenueTracker::RevenueAddedListener::FromCallable(
        [&](RevenueType type, float added) {
            heard.push_back("added " + std::to_string(static_cast<int>(type)) + " " + std::to_string(added));
        }));
    RevenueTracker::AddAdRevenue(1000, AdType::Banner);
    RevenueTracker::AddAdRevenue(1000, AdType::Banner);
    RevenueTracker::AddIAPRevenue(0.5f);
    // For each addition the changed listeners come before the added ones. The total they get
    // belongs to the type alone: the purchase reports 0.5, not 2.5 with the ad revenue included.
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 0 1.000000 1.000000", "added 0 1.000000",
                                               "changed 0 2.000000 1.000000", "added 0 1.000000",
                                               "changed 10 0.500000 0.500000", "added 10 0.500000"}));
    // The failing listener threw once for each of the three additions, and each exception was
    // reported.
    EXPECT_EQ(Internal::AnalyticsManagerPlaceholder::Current()->Exceptions().size(), 3u);
}

TEST_F(RevenueTrackerTest, CentsAreRoundedToTheEvenNeighbour) {
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Rounding also settles
    // levels such as 0.07 that have no exact binary form, where cutting off could lose a cent.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.5f, "50"}, {1, "100"}, {0.125f, "12"}, {0.375f, "38"}, {2.5f, "250"}, {0.07f, "7"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(RevenueTracker::CentsText(level), text) << level;
}

TEST_F(RevenueTrackerTest, TheServiceLogListsTheTotalsAndFactors) {
    // Only the zeroth-day factor is set, so 0.5 becomes 0.75 there, while the third-day total uses
    // a factor of 1 and stays at 0.5. The whole text is compared, so the order and wording of its
    // lines count too.
    Config().RevenueEqualizerFactors = {1.5f};
    RevenueTracker::AddAdRevenue(500, AdType::Banner);
    EXPECT_EQ(RevenueTracker::GetServiceLog(),
              "total revenue: 0.5\nad revenue: 0.5\niap revenue: 0\nbanner revenue: 0.5\ninter revenue: 0\n"
              "rewarded revenue: 0\nfirst purchase eligibility: False\nzeroth day equalized revenue: 0.75\n"
              "third day equalized revenue: 0.5\ncurrent zeroth day factor: 1.5\ncurrent third day factor: 1");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
