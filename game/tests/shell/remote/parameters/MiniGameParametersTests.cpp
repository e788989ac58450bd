/*
 * Checks the day and reward rules of MiniGameParameters on records filled in by hand. Days count
 * from Monday as 0 to Sunday as 6, and a period ends one tick before a midnight.
 */
#include "game/shell/parameters/MiniGameParameters.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Platform::DateTime;

// Enables the button and sets level 10, so the day list decides unless a test passes a lower
// level.
MiniGameParameters WithDays(std::vector<std::int32_t> days) {
    MiniGameParameters parameters;
    parameters.IsButtonEnabled = true;
    parameters.MinLevel = 10;
    parameters.ActiveDays = std::move(days);
    return parameters;
}

// Day index 3; the afternoon hour must not shift the period end.
const DateTime kThursday(2026, 1, 8, 15, 30, 0);

TEST(MiniGameParameters, NoValidDayMeansEveryDayAndThePeriodEndsTonight) {
    // Both numbers lie outside 0 to 6, so they count as no restriction, yet the offset search
    // still reports -1.
    const auto parameters = WithDays({9, 12});
    EXPECT_FALSE(parameters.HasAnyValidActiveDay());
    EXPECT_TRUE(parameters.IsDayActive(kThursday));
    EXPECT_EQ(parameters.GetCurrentPeriodEndDate(kThursday), DateTime(2026, 1, 9).AddTicks(-1));
    EXPECT_EQ(parameters.GetFirstActiveOffset(3), -1);
}

TEST(MiniGameParameters, WeekendDaysSeenFromAThursday) {
    const auto parameters = WithDays({5, 6});
    EXPECT_EQ(parameters.GetFirstActiveOffset(3), 2);
    EXPECT_FALSE(parameters.IsDayActive(kThursday));
    // Saturday is two days ahead and Sunday follows on, so the end is the last tick of 11 January.
    EXPECT_EQ(parameters.GetCurrentPeriodEndDate(kThursday), DateTime(2026, 1, 12).AddTicks(-1));   // Sunday night
    EXPECT_FALSE(parameters.IsAvailableToday(20, kThursday));
    EXPECT_TRUE(parameters.IsAvailableToday(20, kThursday.AddDays(2)));
    EXPECT_FALSE(parameters.IsAvailableToday(9, kThursday.AddDays(2)));
}

TEST(MiniGameParameters, PeriodRunsThroughTheFollowingActiveDaysAtMostSixDaysAhead) {
    EXPECT_EQ(WithDays({3, 4}).GetCurrentPeriodEndDate(kThursday), DateTime(2026, 1, 10).AddTicks(-1));
    // Eight plus six days gives 14 January; without that limit a full week would never end.
    EXPECT_EQ(WithDays({0, 1, 2, 3, 4, 5, 6}).GetCurrentPeriodEndDate(kThursday), DateTime(2026, 1, 15).AddTicks(-1));
    EXPECT_EQ(WithDays({2}).GetCurrentPeriodEndDate(kThursday), DateTime(2026, 1, 15).AddTicks(-1));   // next Wednesday
    EXPECT_EQ(WithDays({3, 4}).GetFirstActiveOffset(3), 0);
}

TEST(MiniGameParameters, LevelEndRewardByDifficulty) {
    MiniGameParameters parameters;
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::Hard), 0);
    parameters.LevelEndRewards = {1, 2};
    // The third entry is missing, so the reward is 0 rather than the nearest lower one.
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::VeryHard), 0);
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::Hard), 2);
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::Medium), 1);
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::Easy), 1);
    parameters.LevelEndRewards = {1, 2, 3};
    EXPECT_EQ(parameters.GetLevelEndReward(DifficultyType::VeryHard), 3);
}

}  // namespace
}  // namespace Game
