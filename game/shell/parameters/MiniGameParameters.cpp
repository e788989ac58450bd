/*
 * Decides from the weekday list whether the mini-game runs on a date and when its period ends, and
 * picks the stones a completed level pays. A list without a valid index means every day, so the
 * date check and the period end both handle that case before looking up a weekday.
 */
#include "game/shell/parameters/MiniGameParameters.h"

#include <algorithm>

#include "game/shell/time/DateExtension.h"

namespace Game {
namespace {

bool IsValidDay(std::int32_t day) { return day >= 0 && day <= 6; }

Platform::DateTime EndOfDay(Platform::DateTime date, int daysAhead) {
    // Stepping back one tick from the following midnight keeps the result inside the last day.
    return date.Date().AddDays(daysAhead + 1).AddTicks(-1);
}

}  // namespace

std::int32_t MiniGameParameters::GetLevelEndReward(DifficultyType difficulty) const {
    std::size_t index = 0;
    if (difficulty == DifficultyType::VeryHard) index = 2;
    else if (difficulty == DifficultyType::Hard) index = 1;
    return index < LevelEndRewards.size() ? LevelEndRewards[index] : 0;
}

bool MiniGameParameters::HasAnyValidActiveDay() const {
    return std::any_of(ActiveDays.begin(), ActiveDays.end(), IsValidDay);
}

bool MiniGameParameters::IsDayActive(std::int32_t dayIndex) const {
    return std::find(ActiveDays.begin(), ActiveDays.end(), dayIndex) != ActiveDays.end();
}

bool MiniGameParameters::IsDayActive(Platform::DateTime date) const {
    return !HasAnyValidActiveDay() || IsDayActive(DateExtension::GetDayOfWeek(date));
}

bool MiniGameParameters::IsAvailableToday(std::int32_t currentLevel, Platform::DateTime today) const {
    return IsButtonEnabled && currentLevel >= MinLevel && IsDayActive(today);
}

Platform::DateTime MiniGameParameters::GetCurrentPeriodEndDate(Platform::DateTime today) const {
    if (!HasAnyValidActiveDay()) return EndOfDay(today, 0);
    const int todayIndex = DateExtension::GetDayOfWeek(today);
    const int first = GetFirstActiveOffset(todayIndex);
    if (first < 0) return EndOfDay(today, 0);
    // With days 4 and 5 active and today 2, first is 2 and last grows to 3, so the period ends
    // with day 5. The bound of 6 stops the loop when all seven days are active.
    int last = first;
    while (last < 6 && IsDayActive((todayIndex + last + 1) % 7)) ++last;
    return EndOfDay(today, last);
}

std::int32_t MiniGameParameters::GetFirstActiveOffset(std::int32_t todayIndex) const {
    // Seven offsets cover each weekday once, wrapping past 6 to 0.
    for (int offset = 0; offset < 7; ++offset) {
        if (IsDayActive((todayIndex + offset) % 7)) return offset;
    }
    return -1;
}

}  // namespace Game
