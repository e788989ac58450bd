#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Ease.h"

namespace Platform::Tween { class Tweener; }

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class Canvas;
class CloneMap;
class GraphicRaycaster;
class Image;
}  // namespace Platform::Engine

namespace Game {

struct PopupFadeAnimationModel;

// A fade panel: the full-screen tinted image laid under an open popup or overlay, on a canvas of its
// own (so that it can be sorted just below its view) with a raycaster, and the framework button over
// it that catches taps, so that they do not reach the screen below, and may close the popup. Pooled
// per scene (FadeViewPool) and lent through FadeProvider; its parts are children of the template
// MakeTemplate builds, or the template's own components. Tweens it returns belong to the caller and
// do nothing once the image is gone. Main thread only.
class FadeView final : public Platform::Engine::Cloneable<FadeView> {
public:
    // The scene's fade-panel template (kept out of every scene): a white image stretched over its
    // parent, with its canvas, raycaster and button.
    static FadeView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone (a new
    // application).
    static const FadeView& Template();

    Platform::Engine::Image* FadeImage() const { return fadeImage; }
    Platform::Engine::Canvas* FadeCanvas() const { return fadeCanvas; }
    Lanmere::Tandrel::View::Button* FadeButton() const { return fadeButton; }

    // The image's colour, at once.
    void SetColor(Platform::Engine::Color color);
    Platform::Engine::Color GetCurrentColor() const;
    // Sorting override on, then the canvas order; returns the order.
    int SetSortingOrder(int order);
    // The image's alpha from `from` to `to`.
    Platform::Tween::Tweener SetFadeImageAlphaWithAnimation(float from, float to, float duration,
                                                            Platform::Tween::Ease ease);
    void SetFadeImageAlpha(const PopupFadeAnimationModel& model);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* fadeImage = nullptr;
    Platform::Engine::Canvas* fadeCanvas = nullptr;
    Platform::Engine::GraphicRaycaster* fadeRaycaster = nullptr;
    Lanmere::Tandrel::View::Button* fadeButton = nullptr;
};

}  // namespace Game
