#pragma once

#include <functional>

namespace Platform::Engine { class Image; }

namespace Game {

// What the portal's animations are given by the end-of-level view: the portal's pictures, where the
// progress starts and ends, the progress one level adds, the set's state and the sounds to play.
// The pictures are not owned: they belong to the view, whose tweens end with it.
struct PortalAnimationModel {
    Platform::Engine::Image* portalBackground = nullptr;
    Platform::Engine::Image* portalMiddle = nullptr;
    Platform::Engine::Image* progressFill = nullptr;
    Platform::Engine::Image* orbProgress = nullptr;
    Platform::Engine::Image* hitFresnel = nullptr;
    Platform::Engine::Image* glowCover = nullptr;
    Platform::Engine::Image* maskSpriteRenderer = nullptr;
    float targetProgress = 0.0f;
    float currentProgress = 0.0f;
    float progressStep = 0.0f;
    bool isSetFinished = false;
    bool isLastLevel = false;
    std::function<void()> progressSound;
    std::function<void()> portalAppearSound;
};

}  // namespace Game
