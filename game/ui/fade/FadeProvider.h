#pragma once

#include "game/ui/colors/ColorType.h"

namespace Platform::Engine {
class Camera;
class Component;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ColorProvider;
class FadePool;
class FadeViewController;
class FadeViewPool;

// Lends fade panels to the views of a scene: a controller from FadePool and a panel from
// FadeViewPool, laid as the sibling just before the view (same parent), so that it draws under the
// view when both share a canvas order. The panel starts with the colour slot's colour (the current
// set's, with its own alpha) at alpha `initialAlpha`, unless that lies within TOLERANCE of the
// colour's own alpha. Every request is dismissed exactly once, which puts the panel and then its
// controller back (a second dismissal would hand one panel to two later requests; the pools ignore
// an object that already waits). A scene service of the loader, game, menu and tutorial-level
// scenes, which own the pools and the camera it points to. Main thread only.
class FadeProvider final {
public:
    static constexpr float TOLERANCE = 0.005f;

    void Inject(Lanmere::Tandrel::Injector& in);

    // `requester` is not kept.
    FadeViewController* RequestFade(Platform::Engine::Component& viewer, const void* requester, float initialAlpha,
                                    ColorType colorType);
    void DismissFade(FadeViewController* fadeViewController);

private:
    Platform::Engine::Camera* _mainCamera = nullptr;
    FadePool* _fadePool = nullptr;
    FadeViewPool* _fadeViewPool = nullptr;
    ColorProvider* colorProvider_ = nullptr;
};

}  // namespace Game
