#pragma once

#include <cstdint>
#include <string>

#include "framework/events/Event.h"
#include "game/shell/types/GameMode.h"

namespace Game {

// The one level-end signal: no board word is left. Meta features follow it. Its senders and
// followers: game/EVENTS.md.
struct LastWordFoundEvent : Lanmere::Tandrel::Event {
    float LevelDuration = 0.0f;        // play time of the level in seconds
    float Accuracy = 0.0f;             // accurate inputs / all inputs, 0 when none
    std::int32_t ExtraWordCount = 0;   // extra words found in the level
    std::int32_t UsedHintCount = 0;    // hint-button uses in the level
    std::int32_t LevelIndex = 0;       // the level source's index
    ::Game::GameMode GameMode{};       // the mode the level was played in
    std::string Suffix;                // the level's variant suffix, "" when none
    bool IsSameSession = false;        // the level ends in the session it started in
};

}  // namespace Game
