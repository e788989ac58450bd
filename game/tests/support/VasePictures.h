#pragma once

#include <cstddef>

#include "game/animations/KintsugiVaseView.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Game::Tests {

// The middle of the first piece of a vase's stage (0-based) on the screen, for the vase's picture
// drawn over `area`.
inline Platform::Engine::Vector2 VasePieceMiddle(const KintsugiVaseView& vase, int stage, const Platform::Engine::Rect& area) {
    float x = 0;
    float y = 0;
    const auto& outline = vase.stages.at(static_cast<std::size_t>(stage)).pieces.at(0).outline;
    for (const auto& point : outline) {
        x += point.x;
        y += point.y;
    }
    const float n = static_cast<float>(outline.size());
    return {area.x + area.width * x / n, area.y + area.height * y / n};
}

}  // namespace Game::Tests
