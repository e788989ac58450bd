#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Game {

// Where a tutorial's panel goes beside the object it refers to: above it, level with it or below it.
enum class TutorialDirection { Up = 0, Center = 1, Down = 2 };

// The sign a direction gives the panel's vertical offset: Up 1, Center 0, Down -1.
constexpr float GetOffsetMultiplier(TutorialDirection direction) {
    switch (direction) {
        case TutorialDirection::Up: return 1.0f;
        case TutorialDirection::Down: return -1.0f;
        case TutorialDirection::Center: break;
    }
    return 0.0f;
}

// The placement of a tutorial's panel, built by its controller for each play: the referred object's
// world position, an extra offset in the panel's parent space, an extra vertical distance (e.g. half
// the referred object's height) and the side.
struct TutorialPlacementData {
    Platform::Engine::Vector3 tutorialObjectPosition;
    Platform::Engine::Vector2 localOffset;
    float pivotOffset = 0;
    TutorialDirection direction = TutorialDirection::Up;
};

}  // namespace Game
