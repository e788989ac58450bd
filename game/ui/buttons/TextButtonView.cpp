/*
 * Wires a text link to its model and plays its touch feedback. InitializeButton puts the two
 * effects on a copy of the model and hands that copy to SetButtonActions; colours come separately
 * through SetColors. Both effects act on backgroundImage, so a view without one is still wired but
 * shows no feedback.
 */
#include "game/ui/buttons/TextButtonView.h"

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

void TextButtonView::InitializeButton(const BaseButtonModel& model) {
    // The const model cannot take the extra listeners. The copy is a plain BaseButtonModel, so
    // fields added by a derived model do not reach SetButtonActions.
    BaseButtonModel wired = model;
    wired.OnPress += TANDREL_LISTENER(this, &TextButtonView::PressAnimation);
    wired.OnRelease += TANDREL_LISTENER(this, &TextButtonView::ReleaseAnimation);
    SetButtonActions(wired);
    if (!model.Text.empty()) SetText(model.Text);
}

void TextButtonView::SetColors(const TextButtonColorData& colors) {
    if (backgroundImage != nullptr) backgroundImage->SetColor(colors.BackgroundColor);
    if (buttonText != nullptr) buttonText->SetColor(colors.TextColor);
}

void TextButtonView::PressAnimation() {
    if (backgroundImage == nullptr) return;
    auto* rect = backgroundImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr) return;
    // The tween may outlive the transform, so the callbacks test an ObjectRef at each step instead
    // of keeping the raw pointer.
    const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> ref(rect);
    Platform::Tween::To<float>([ref] { return ref ? ref.Get()->LocalScale().x : PRESS_SCALE; },
                               [ref](const float& scale) {
                                   if (ref) ref.Get()->SetLocalScale({scale, scale, 1});
                               },
                               PRESS_SCALE, TOUCH_SECONDS);
}

void TextButtonView::ReleaseAnimation() {
    if (backgroundImage != nullptr) GraphicFade::To(backgroundImage, 0.0f, TOUCH_SECONDS);
}

}  // namespace Game
