#pragma once

#include <cstdint>
#include <vector>

#include "framework/events/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct EndgameOrbAnimationEvent : Lanmere::Tandrel::Event {
    std::vector<Platform::Engine::Vector2> orbList;          // start positions of the score orbs
    Platform::Engine::RectTransform* orbSpawnRt = nullptr;   // where the orbs appear
    Platform::Engine::RectTransform* boardRt = nullptr;      // the board's rectangle
    float cellSize = 0.0f;                                   // size of one board cell
    std::int32_t wordCount = 0;                              // board words of the level
};

}  // namespace Game
