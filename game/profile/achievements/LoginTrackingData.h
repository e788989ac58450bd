#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The lifetime counters behind the platform achievements, kept whole as JSON under the achievement
// service's preference key: the last day a start was counted, the days with a start, the counted
// events of each family and the tier keys already unlocked on this device. A new record counts
// nothing and its last day is the earliest date.
struct LoginTrackingData {
    Platform::DateTime LastLoginDate = Platform::DateTime::MinValue;
    std::int32_t TotalLoginDays = 0;
    std::int32_t TotalDailyQuestsCompleted = 0;
    std::int32_t TotalSetsCompleted = 0;
    std::int32_t TotalKintsugiVasesCollected = 0;
    std::int32_t TotalKoiFishCollected = 0;
    std::int32_t TotalOwlCardsCollected = 0;
    std::set<std::string> UnlockedAchievements;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastLoginDate", LastLoginDate);
        v("TotalLoginDays", TotalLoginDays);
        v("TotalDailyQuestsCompleted", TotalDailyQuestsCompleted);
        v("TotalSetsCompleted", TotalSetsCompleted);
        v("TotalKintsugiVasesCollected", TotalKintsugiVasesCollected);
        v("TotalKoiFishCollected", TotalKoiFishCollected);
        v("TotalOwlCardsCollected", TotalOwlCardsCollected);
        v("UnlockedAchievements", UnlockedAchievements);
    }
};

}  // namespace Game
