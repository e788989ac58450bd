#pragma once

#include <cstdint>

namespace Game {

// What the lifetime statistics ask of the features that keep their own records (the features live
// on a higher floor). Each feature's service implements its part; the project context binds them.

// The play streak's best run of days.
class IHighestStreakSource {
public:
    virtual std::int32_t HighestStreak() const = 0;

protected:
    ~IHighestStreakSource() = default;
};

// The daily quests completed since the first start.
class ICompletedQuestSource {
public:
    virtual std::int32_t TotalCompletedQuestCount() const = 0;

protected:
    ~ICompletedQuestSource() = default;
};

// The daily puzzle's levels and stages completed since the first start.
class ICompletedDailySource {
public:
    virtual std::int32_t TotalCompletedDailyCount() const = 0;
    virtual std::int32_t TotalCompletedStageCount() const = 0;

protected:
    ~ICompletedDailySource() = default;
};

}  // namespace Game
