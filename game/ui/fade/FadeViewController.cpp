/*
 * Drives one lent panel through its life under a popup: Initialize stores the model and sets the
 * starting look, ActivateCanvas sorts the panel, and the fades move its image. Every method
 * reaches the panel through the stored model, so Initialize has to come before the others.
 */
#include "game/ui/fade/FadeViewController.h"

#include <utility>

#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/PopupFadeAnimationModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;

void FadeViewController::Initialize(const FadeViewControllerModel& model) {
    _fadeViewControllerModel = model;
    // The target comes from the requested colour, not the initial one: with a requested alpha of
    // 0.6 and an initial alpha of 0, the panel starts invisible and the fade-in still ends at 0.6.
    _primaryAlpha = model.requestedColor.a;
    // The type is written with its namespace because the member function FadeView() hides the
    // class name inside this class.
    Game::FadeView* view = model.fadeView;
    if (view == nullptr) return;
    if (Platform::Engine::Canvas* canvas = view->FadeCanvas()) canvas->SetWorldCamera(model.camera);
    view->SetColor(model.initialColor);
}

void FadeViewController::ActivateCanvas(int sortingOrder, std::string_view sortingLayerName) {
    Game::FadeView* view = FadeView();
    if (view == nullptr || view->FadeCanvas() == nullptr) return;
    Platform::Engine::Canvas& canvas = *view->FadeCanvas();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetSortingLayerName(sortingLayerName);
}

void FadeViewController::RevertFadeSortingOrder() {
    Game::FadeView* view = FadeView();
    // Only the order is reset; the sorting override and the layer name stay as ActivateCanvas left
    // them.
    if (view != nullptr && view->FadeCanvas() != nullptr) view->FadeCanvas()->SetSortingOrder(DEFAULT_SORTING_ORDER);
}

Platform::Tween::Tweener FadeViewController::AnimatePanelFadeIn(float duration, Platform::Tween::Ease ease) {
    Game::FadeView* view = FadeView();
    if (view == nullptr) return {};
    // The fade starts from 0 whatever alpha the image has at the time.
    return view->SetFadeImageAlphaWithAnimation(0.0f, _primaryAlpha, duration, ease);
}

void FadeViewController::SetCustomFadePanelMaterial(std::shared_ptr<Platform::Engine::Material> material) {
    Game::FadeView* view = FadeView();
    if (view == nullptr || view->FadeImage() == nullptr) return;
    view->FadeImage()->SetMaterial(std::move(material));
}

Platform::Tween::Tweener FadeViewController::AnimatePanelFadeOut(float duration, Platform::Tween::Ease ease) {
    Game::FadeView* view = FadeView();
    if (view == nullptr) return {};
    // The starting alpha is read when this is called, so a panel stopped at 0.3 during its fade-in
    // goes on from 0.3 without a jump.
    return view->SetFadeImageAlphaWithAnimation(view->GetCurrentColor().a, 0.0f, duration, ease);
}

Platform::Tween::Tweener FadeViewController::AnimatePanelFadeCustom(float duration, Color color) {
    Game::FadeView* view = FadeView();
    ObjectRef<Image> image(view != nullptr ? view->FadeImage() : nullptr);
    // All four channels move, alpha included. Without a panel a tween is still created, unlike in
    // the two fades above, but its steps change nothing.
    return Platform::Tween::To<Color>([image] { return image ? image->GetColor() : Color{}; },
                                      [image](const Color& value) {
                                          if (image) image->SetColor(value);
                                      },
                                      color, duration);
}

void FadeViewController::SetFadeImageAlpha(const PopupFadeAnimationModel& model) {
    if (Game::FadeView* view = FadeView()) view->SetFadeImageAlpha(model);
}

}  // namespace Game
