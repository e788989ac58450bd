#pragma once

#include "game/ui/colors/ColorType.h"

namespace Platform::Engine {
class Text;
}

namespace Game {

// One text a TextColorRequester colours: the slot and the alpha step. The text belongs to the
// requester's hierarchy.
struct DynamicTextColorElement {
    Platform::Engine::Text* tmpText = nullptr;
    ColorType colorType = ColorType::LightPrimary;
    Alpha alphaType = Alpha::Alpha100;
};

}  // namespace Game
