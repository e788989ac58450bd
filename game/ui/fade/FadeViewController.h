#pragma once

#include <memory>
#include <string_view>

#include "game/ui/fade/FadeViewControllerModel.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine { class Material; }

namespace Game {

class FadeView;
struct PopupFadeAnimationModel;

// One lent fade panel as its popup drives it: the colour it was asked for (its alpha is the panel's
// primary alpha), its sorting while the popup is open and its fades. Pooled (FadePool) and lent by
// FadeProvider together with its FadeView from request to dismissal; the pools do nothing to it
// when they lend it or take it back, and Initialize sets it up afresh for each lending. The tweens
// it returns belong to the caller. Main thread only.
class FadeViewController {
public:
    static constexpr int DEFAULT_SORTING_ORDER = 0;

    FadeViewController() = default;
    FadeViewController(const FadeViewController&) = delete;
    FadeViewController& operator=(const FadeViewController&) = delete;

    // The panel's canvas takes the camera, the primary alpha is the requested colour's and the image
    // starts at the initial colour.
    void Initialize(const FadeViewControllerModel& model);
    // Override sorting with the order, on the named sorting layer.
    void ActivateCanvas(int sortingOrder, std::string_view sortingLayerName);
    // The canvas order back to DEFAULT_SORTING_ORDER.
    void RevertFadeSortingOrder();
    // The image's alpha from 0 to the primary alpha.
    Platform::Tween::Tweener AnimatePanelFadeIn(float duration, Platform::Tween::Ease ease);
    // The image's alpha from its current value to 0.
    Platform::Tween::Tweener AnimatePanelFadeOut(float duration, Platform::Tween::Ease ease);
    // The image's colour to `color`, with the default ease.
    Platform::Tween::Tweener AnimatePanelFadeCustom(float duration, Platform::Engine::Color color);
    void SetFadeImageAlpha(const PopupFadeAnimationModel& model);
    // The panel image draws with `material` from now on (the portal's maskable material while the
    // portal opens); nothing without a panel image.
    void SetCustomFadePanelMaterial(std::shared_ptr<Platform::Engine::Material> material);

    Game::FadeView* FadeView() const { return _fadeViewControllerModel.fadeView; }
    const FadeViewControllerModel& Model() const { return _fadeViewControllerModel; }
    float PrimaryAlpha() const { return _primaryAlpha; }

private:
    FadeViewControllerModel _fadeViewControllerModel;
    Platform::Tween::Tween _reorderTween;
    float _primaryAlpha = 0.0f;
};

}  // namespace Game
