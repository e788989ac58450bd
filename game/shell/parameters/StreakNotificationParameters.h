#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Streak length from which the streak notification is scheduled. Read from
// "streak_notification_parameters".
struct StreakNotificationParameters {
    std::int32_t streakCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("streakCount", streakCount, Lanmere::Corvane::Tools::JsonAlias("StreakCount"));
    }
};

}  // namespace Game
