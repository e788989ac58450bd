#pragma once

#include <cstdint>

namespace Game {

// Which description the daily quest popup shows: no progress yet today, progress with quests left,
// every quest done, or the very first opening.
enum class DailyQuestPopupDescriptionType : std::int32_t {
    NotStarted = 0,
    InProgress = 1,
    AllCompleted = 2,
    FirstEverEntry = 3,
};

}  // namespace Game
