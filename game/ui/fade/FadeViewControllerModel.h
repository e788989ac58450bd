#pragma once

#include "platform/engine/math/Color.h"

namespace Platform::Engine { class Camera; }

namespace Game {

class FadeProvider;
class FadeView;

// What a lent fade panel starts from: the provider that lent it, the colour asked for and the colour
// the panel starts with, the panel itself and the scene's main camera. None of them is owned.
struct FadeViewControllerModel {
    FadeProvider* fadeProvider = nullptr;
    Platform::Engine::Color requestedColor;
    Platform::Engine::Color initialColor;
    FadeView* fadeView = nullptr;
    Platform::Engine::Camera* camera = nullptr;
};

}  // namespace Game
