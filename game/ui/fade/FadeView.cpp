/*
 * Builds the fade panel's template object and carries out the colour, sorting and alpha changes
 * that FadeViewController asks of a copy. Image and canvas are reached through pointers that
 * MakeTemplate fills in and RemapReferences redirects in each copy.
 */
#include "game/ui/fade/FadeView.h"

#include "framework/ui/Button.h"
#include "game/ui/fade/PopupFadeAnimationModel.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;

FadeView& FadeView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("FadeView");
    TemplateLayout::Stretch(root.AddComponent<Platform::Engine::RectTransform>());
    auto& canvas = root.AddComponent<Platform::Engine::Canvas>();
    auto& raycaster = root.AddComponent<Platform::Engine::GraphicRaycaster>();
    auto& image = root.AddComponent<Image>();
    // A copy shows no tint until SetColor gives it one, which the controller does in Initialize.
    image.SetColor({0, 0, 0, 0});
    image.SetRaycastTarget(true);
    auto& button = root.AddComponent<Lanmere::Tandrel::View::Button>();
    auto& view = root.AddComponent<FadeView>();
    view.fadeImage = &image;
    view.fadeCanvas = &canvas;
    view.fadeRaycaster = &raycaster;
    view.fadeButton = &button;
    return view;
}

const FadeView& FadeView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void FadeView::SetColor(Color color) {
    if (fadeImage != nullptr) fadeImage->SetColor(color);
}

// Without an image the result is a default Color, so a caller reading the alpha still gets a
// value.
Color FadeView::GetCurrentColor() const { return fadeImage != nullptr ? fadeImage->GetColor() : Color{}; }

// The order comes back unchanged even when there is no canvas to apply it to.
int FadeView::SetSortingOrder(int order) {
    if (fadeCanvas != nullptr) {
        fadeCanvas->SetOverrideSorting(true);
        fadeCanvas->SetSortingOrder(order);
    }
    return order;
}

Platform::Tween::Tweener FadeView::SetFadeImageAlphaWithAnimation(float from, float to, float duration,
                                                                  Platform::Tween::Ease ease) {
    // The tween holds a reference to the image rather than to this view, so a step that runs after
    // the image is destroyed returns early.
    Platform::Engine::ObjectRef<Image> image(fadeImage);
    return Platform::Tween::Value<float>(from, to, duration,
                                         [image](const float& alpha) {
                                             if (!image) return;
                                             Color color = image->GetColor();
                                             color.a = alpha;
                                             image->SetColor(color);
                                         })
        .SetEase(ease);
}

// The alpha is not written here: the model's action receives the image pointer as it stands, null
// included, together with the alpha, and decides what to do. An empty action leaves the panel as
// it is.
void FadeView::SetFadeImageAlpha(const PopupFadeAnimationModel& model) {
    if (model.FadeAction) model.FadeAction(fadeImage, model.Alpha);
}

void FadeView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // These lines make a copy use its own parts; a pointer left out would keep referring to the
    // template's. A new pointer field to a part needs its line here.
    map.Remap(fadeImage);
    map.Remap(fadeCanvas);
    map.Remap(fadeRaycaster);
    map.Remap(fadeButton);
}

}  // namespace Game
