#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

// One kind of memory card, a configuration asset: two cards match when their ids are equal; the
// face picture, the colour the face glows to when matched and the colour of its fragments' glow.
struct MinigameCardData {
    std::int32_t cardID = 0;
    std::shared_ptr<Platform::Engine::Texture2D> frontTexture;
    Platform::Engine::Color glowColor{1, 1, 1, 1};
    Platform::Engine::Color shatterColor{1, 1, 1, 1};
};

}  // namespace Game
