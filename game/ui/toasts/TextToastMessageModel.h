#pragma once

#include <string>

#include "game/ui/toasts/BaseToastMessageModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// A text toast: its one line (already localised) and the line's colour.
struct TextToastMessageModel : BaseToastMessageModel {
    std::string message;
    Platform::Engine::Color textColor;
};

}  // namespace Game
