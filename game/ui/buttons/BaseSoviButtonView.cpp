/*
 * Turns the framework button's pointer and click events into calls of the last wired model's
 * listeners, with a ripple and a pause after a click. SetButtonActions stores what the model
 * brings and puts this view's own handlers on the button's event lists. Those handlers read the
 * stored fields only when an event arrives, so a second wiring changes what they do without adding
 * them again. A click goes to OnButtonClick, which starts MultiClickGuard before running the
 * model's listeners; a pointer down goes to OnButtonPress and, with the ripple, to OnRipplePress.
 * The button and the images may be null and are tested before use.
 */
#include "game/ui/buttons/BaseSoviButtonView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/tween/Sequence.h"

namespace Game {

using Lanmere::Tandrel::Tools::SafeInvoke;
using Platform::Engine::Color;
using Platform::Engine::Vector2;

void BaseSoviButtonView::SetButtonActions(const BaseButtonModel& model) {
    _onPress = model.OnPress;
    _onRelease = model.OnRelease;
    _onClick = model.OnClick;
    vfxConfig = model.ButtonVFXData.VfxConfig;
    if (RippleAnimationEnabled()) mainCamera = model.ButtonVFXData.Camera;
    _rippleColor = model.RippleColor;
    // The fields above are kept even without a button; only the listeners need one.
    if (button == nullptr) return;

    // Listeners bound to this view's methods compare equal from one wiring to the next, so a
    // second wiring finds its handlers in place. The click handler is looked for only when no
    // override has taken its place.
    auto addOnce = [](Lanmere::Tandrel::ListenerList<void()>& list, const Listener& listener) {
        if (!list.Contains(listener)) list += listener;
    };
    // RestoreClickAction leaves the old action in _overriddenOnClick, so a non-empty field does
    // not prove that an override is in force and the list is asked as well. Adding ClickHandler
    // beside an active override would make one click run both.
    if (_overriddenOnClick.IsEmpty() || !button->ButtonClickEvent.Contains(_overriddenOnClick))
        addOnce(button->ButtonClickEvent, ClickHandler());
    addOnce(button->PointerDownEvent, TANDREL_LISTENER(this, &BaseSoviButtonView::OnButtonPress));
    addOnce(button->PointerUpEvent, TANDREL_LISTENER(this, &BaseSoviButtonView::OnButtonRelease));
    if (RippleAnimationEnabled())
        addOnce(button->PointerDownEvent, TANDREL_LISTENER(this, &BaseSoviButtonView::OnRipplePress));
}

void BaseSoviButtonView::RippleAnimation(Vector2 localPosition, Color rippleColor) {
    // Pointer down also arrives on a non-interactable button, so this test is what keeps such a
    // button from rippling.
    if (!ButtonInteractable()) return;
    ButtonAnimationModel model;
    model.buttonRipplePosition = localPosition;
    model.buttonRippleVFX = vfxConfig != nullptr ? vfxConfig->buttonRippleVFXController : nullptr;
    model.vfxObjectParent = backgroundImage != nullptr ? &backgroundImage->GetGameObject() : nullptr;
    model.rippleAnimationColor = rippleColor;
    _activeRippleSequence = std::make_shared<Platform::Tween::Sequence>(ButtonAnimation::AnimateButtonRipple(model));
}

// The static empty sequence gives the reference something to bind to before the first ripple. Do
// not hold the returned reference across another RippleAnimation, which replaces the object behind
// it.
const Platform::Tween::Sequence& BaseSoviButtonView::ActiveRippleSequence() const {
    static const Platform::Tween::Sequence none;
    return _activeRippleSequence != nullptr ? *_activeRippleSequence : none;
}

void BaseSoviButtonView::SetInteractable(bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

// The action is remembered so that RestoreClickAction can remove that same listener and
// SetButtonActions can recognise it. Listeners added through AddButtonClickAction stay on the list
// and still run.
void BaseSoviButtonView::OverrideButtonClickAction(const Listener& action) {
    _overriddenOnClick = action;
    if (button == nullptr) return;
    button->ButtonClickEvent -= ClickHandler();
    button->ButtonClickEvent += action;
}

void BaseSoviButtonView::RestoreClickAction() {
    if (button == nullptr) return;
    button->ButtonClickEvent -= _overriddenOnClick;
    // The handler rejoins at the end of the list, so actions added through AddButtonClickAction
    // before this call now run ahead of the model's click listeners.
    button->ButtonClickEvent += ClickHandler();
}

void BaseSoviButtonView::AddButtonClickAction(const Listener& action) {
    if (button != nullptr) button->ButtonClickEvent += action;
}

void BaseSoviButtonView::SetButtonColors(Color backgroundColor, Color iconColor) {
    if (backgroundImage != nullptr)
        backgroundImage->SetColor(ColorHelper::SetAlpha255(backgroundColor, BACKGROUND_IMAGE_ALPHA_255));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(backgroundColor);
    if (iconImage != nullptr) iconImage->SetColor(iconColor);
}

Vector2 BaseSoviButtonView::GetLocalClickPosition() const {
    using Platform::Engine::Input;
    if (backGroundRectTransform == nullptr) return {};
    const Vector2 screen = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    // A button on a canvas is measured through the canvas's own camera (none on a screen-space
    // canvas, whose world is the screen's pixels); the scene camera only off any canvas.
    auto* canvas = backGroundRectTransform->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    const Platform::Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : mainCamera;
    Vector2 local;
    Platform::Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*backGroundRectTransform, screen, camera,
                                                                               local);
    return local;
}

float BaseSoviButtonView::Width() const { return selfRectTransform != nullptr ? selfRectTransform->GetRect().width : 0; }

float BaseSoviButtonView::Height() const {
    return selfRectTransform != nullptr ? selfRectTransform->GetRect().height : 0;
}

Vector2 BaseSoviButtonView::LocalPosition() const {
    return selfRectTransform != nullptr ? selfRectTransform->AnchoredPosition() : Vector2{};
}

bool BaseSoviButtonView::ButtonInteractable() const { return button != nullptr && button->Interactable(); }

// Only parts of the view's own hierarchy are remapped. vfxConfig and mainCamera come from the
// model, so a copy goes on using the same ones.
void BaseSoviButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(button);
    map.Remap(backgroundImage);
    map.Remap(backgroundColorImage);
    map.Remap(iconImage);
    map.Remap(selfRectTransform);
    map.Remap(backGroundRectTransform);
    map.Remap(selfCanvasGroup);
}

void BaseSoviButtonView::OnDisable() {
    // The last ripple jumps to its end, which removes its effect; earlier ones run on.
    if (_activeRippleSequence != nullptr) _activeRippleSequence->Complete();
}

void BaseSoviButtonView::OnButtonClick() {
    if (!ButtonInteractable()) return;
    if (!MultiClickEnabled() && IsActiveAndEnabled()) StartRoutine(MultiClickGuard());
    SafeInvoke(_onClick);
}

// Press and release are tested separately: if the button turns non-interactable between the two,
// _onPress has run but _onRelease does not.
void BaseSoviButtonView::OnButtonPress() {
    if (ButtonInteractable()) SafeInvoke(_onPress);
}

void BaseSoviButtonView::OnButtonRelease() {
    if (ButtonInteractable()) SafeInvoke(_onRelease);
}

void BaseSoviButtonView::OnRipplePress() { RippleAnimation(GetLocalClickPosition(), _rippleColor); }

Platform::Engine::Routine BaseSoviButtonView::MultiClickGuard() {
    SetInteractable(false);
    // The wait is read when the guard gets here, so OverrideMultipleClickWait does not change a
    // wait already running.
    co_await Platform::Engine::WaitSeconds{_multiClickWait};
    SetInteractable(true);
}

// Builds a new listener on each call; adding, finding and removing still match because listeners
// bound to the same view and method compare equal.
BaseSoviButtonView::Listener BaseSoviButtonView::ClickHandler() {
    return TANDREL_LISTENER(this, &BaseSoviButtonView::OnButtonClick);
}

}  // namespace Game
