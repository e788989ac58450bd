#pragma once

#include <functional>
#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// What the daily transition overlay shows and whom it calls: its header and description, the
// description's colour, and the callbacks at the start, in the middle and at the end of its animation.
struct DailyTransitionPopupModel {
    std::string Description;
    std::string Header;
    Platform::Engine::Color DescriptionColor;
    std::function<void()> OnStartCallback;
    std::function<void()> OnMidCallback;
    std::function<void()> OnCompleteCallback;
};

}  // namespace Game
