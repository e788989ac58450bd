#pragma once

#include <string>

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// What one element of the information popup shows; each element view takes the kind it knows.
struct PanelPopupElementModel {
    virtual ~PanelPopupElementModel() = default;
};

// A text element: the text and its colour.
struct TextPopupElementModel final : PanelPopupElementModel {
    std::string Text;
    Platform::Engine::Color TextColor;
};

// A rounded-button element: the button's model with its colours.
struct RoundedButtonPopupElementModel final : PanelPopupElementModel {
    BaseTextButtonModel ButtonModel;
};

}  // namespace Game
