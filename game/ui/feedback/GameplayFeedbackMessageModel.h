#pragma once

#include <functional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Game {

// What one praise ribbon shows: its text and colours, where it rises from (world coordinates), how
// long it stays, whether it is golden, the sound at its start and what runs when it has gone.
struct GameplayFeedbackMessageModel {
    std::string message;
    std::function<void()> onComplete;
    std::function<void()> soundAction;
    Platform::Engine::Color bgColor;
    Platform::Engine::Color textColor;
    float animationDuration = 0.0f;
    Platform::Engine::Vector3 worldPosition;
    bool isGolden = false;
};

}  // namespace Game
