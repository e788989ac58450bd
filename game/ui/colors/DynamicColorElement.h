#pragma once

#include "game/ui/colors/ColorType.h"

namespace Platform::Engine {
class Graphic;
}

namespace Game {

// One graphic a ColorRequester colours: the slot, and the alpha step when isDefinedAlpha (else the
// slot's own alpha). The graphic belongs to the requester's hierarchy.
struct DynamicColorElement {
    Platform::Engine::Graphic* graphic = nullptr;
    ColorType colorType = ColorType::LightPrimary;
    Alpha alphaType = Alpha::Alpha100;
    bool isDefinedAlpha = false;
};

}  // namespace Game
