#pragma once

#include <functional>
#include <string>

#include "game/ui/buttons/ButtonVFXData.h"
#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a text button: its background and its text.
struct TextButtonColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color TextColor;
};

// What a button controller sets a button up from: its actions (click, press, release), its touch
// effects and the colour of its ripple.
struct BaseButtonModel {
    std::function<void()> OnClick;
    std::function<void()> OnPress;
    std::function<void()> OnRelease;
    ::Game::ButtonVFXData ButtonVFXData;
    Platform::Engine::Color RippleColor;
};

// A button model with a text and the text button's colours.
struct BaseTextButtonModel : BaseButtonModel {
    std::string Text;
    TextButtonColorData ColorData;
};

}  // namespace Game
