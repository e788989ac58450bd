#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The background and label colours of a rounded button when enabled and when disabled.
struct ButtonStateColorData {
    ButtonStateColorData() = default;
    ButtonStateColorData(Platform::Engine::Color bgEnabled, Platform::Engine::Color bgDisabled,
                         Platform::Engine::Color textEnabled, Platform::Engine::Color textDisabled)
        : bgEnabledColor(bgEnabled), bgDisabledColor(bgDisabled), textEnabledColor(textEnabled),
          textDisabledColor(textDisabled) {}

    Platform::Engine::Color bgEnabledColor;
    Platform::Engine::Color bgDisabledColor;
    Platform::Engine::Color textEnabledColor;
    Platform::Engine::Color textDisabledColor;
};

}  // namespace Game
