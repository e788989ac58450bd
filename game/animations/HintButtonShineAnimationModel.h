#pragma once

#include <vector>

#include "game/animations/ButtonAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What the hint button's shine lights: the icon's rays and flat base, the icon it follows, the
// bulb's container, the two particle anchors under their parent and the glow border with its
// overlay, beside the badge's parts of the button model it extends. Nothing is owned; each part may
// be absent.
struct HintButtonShineAnimationModel : ButtonAnimationModel {
    std::vector<Platform::Engine::Image*> hintRayImages;
    Platform::Engine::Image* hintBaseImg = nullptr;
    Platform::Engine::Image* referenceImage = nullptr;
    Platform::Engine::RectTransform* bulbParentRt = nullptr;
    Platform::Engine::RectTransform* particleParentTransform = nullptr;
    Platform::Engine::RectTransform* particleTransform1 = nullptr;
    Platform::Engine::RectTransform* particleTransform2 = nullptr;
    Platform::Engine::Image* glowBorderImg = nullptr;
    Platform::Engine::Image* glowBorderOverlay = nullptr;
};

}  // namespace Game
