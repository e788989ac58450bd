/*
 * Checks the built-in country table through its static lookups, then the tracker instance and the
 * sent flag it keeps in the preferences.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/PreferenceStore.h"

#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/CountryTierTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Internal::BaseCountryTierTracker;

class CountryTierTrackerTest : public Tests::CorvaneFixture {};

TEST_F(CountryTierTrackerTest, TheTableHoldsTwentyFiveCountriesByTier) {
    // Counts the table's entries per tier: 17 + 7 + 1 makes the 25 countries, so a country added
    // or moved to another tier fails here.
    std::map<std::int32_t, int> perTier;
    for (const auto& [code, tier] : BaseCountryTierTracker::CountryData()) ++perTier[tier];
    EXPECT_EQ(perTier, (std::map<std::int32_t, int>{{1, 17}, {2, 7}, {3, 1}}));
    EXPECT_EQ(BaseCountryTierTracker::GetTier("us"), 3);
    EXPECT_EQ(BaseCountryTierTracker::GetTier("gb"), 2);
    EXPECT_EQ(BaseCountryTierTracker::GetTier("ae"), 1);
    // Zero is the answer for a code the table does not hold, which keeps it apart from tiers 1 to
    // 3.
    EXPECT_EQ(BaseCountryTierTracker::GetTier("US"), 0);  // lower-case codes only
    EXPECT_EQ(BaseCountryTierTracker::GetTier("br"), 0);
}

TEST_F(CountryTierTrackerTest, ThePlaceholderServesAndTheSentFlagStartsClear) {
    CountryTierTracker::Init();
    auto& tracker = CountryTierTracker::Instance();
    EXPECT_NE(dynamic_cast<Internal::CountryTierTrackerPlaceholder*>(&tracker), nullptr);
    EXPECT_FALSE(tracker.IsEventSent());
    tracker.SetEventSent();
    EXPECT_TRUE(tracker.IsEventSent());
    // Read from the store itself, to show that the flag is written there and not just held in
    // memory.
    EXPECT_EQ(App().Preferences().GetInt(BaseCountryTierTracker::EVENT_SENT_KEY), 1);
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
