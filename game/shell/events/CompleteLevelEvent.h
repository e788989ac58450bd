#pragma once

#include <cstdint>

#include "framework/events/Event.h"

namespace Game {

// Sent after the level has been advanced. In the normal and tutorial modes the fields carry the set
// progress for the end-of-level screen; the daily and arena modes send it with every field 0
// (CompleteLevelEvent{}). Its senders and followers: game/EVENTS.md.
struct CompleteLevelEvent : Lanmere::Tandrel::Event {
    std::int32_t setLastLevelIndex = 0;   // index in the set of the set's last level
    std::int32_t setLevelCount = 0;       // levels in the set
    std::int32_t setLevelIndex = 0;       // index in the set of the level just completed
    float setProgress = 0.0f;             // the set's progress after the level, 0 to 1
    float setProgressStep = 0.0f;         // the progress one level adds
};

}  // namespace Game
