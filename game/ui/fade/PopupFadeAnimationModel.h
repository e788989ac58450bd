#pragma once

#include <functional>

namespace Platform::Engine { class Image; }

namespace Game {

// What an animation does to a fade panel's image at one alpha: FadeAction is called with the image
// and Alpha (nothing happens when no action is set).
struct PopupFadeAnimationModel {
    float Alpha = 0.0f;
    std::function<void(Platform::Engine::Image*, float)> FadeAction;
};

}  // namespace Game
