/*
 * Runs what popup views share: wiring the controls that close them, playing the opening and
 * closing animations, and letting go of the fade's button on destruction. The close button, a
 * custom button and the fade all lead to one stored _onCloseCallback, so the setter that stored it
 * last decides what closing does. A click handler runs that callback, either after the closing
 * animation or at once, and locks the buttons. The animation config and colour provider may be
 * absent, in which case default presets and plain colours are used.
 */
#include "game/ui/popups/BaseView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/PopupAnimation.h"
#include "game/animations/PopupAnimationModel.h"
#include "game/animations/PopupAnimationType.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXSortData.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/popups/AnimationPresetsModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {

using Lanmere::Tandrel::View::Button;
using Platform::Engine::Color;

BaseView::BaseView()
    : popupOpeningAnimationType(PopupAnimationType::Default), popupClosingAnimationType(PopupAnimationType::Default) {}

void BaseView::Inject(Lanmere::Tandrel::Injector& in) {
    in(animationConfig, false);
    in(vfxConfig, false);
    in(mainCamera, false);
    in(colorProvider, false);
}

// Like the two getters below, it gives a fixed colour when there is no ColorProvider: here white
// at 0.3 opacity, black for the background and white for the icon.
Color BaseView::CloseButtonRippleColor() const {
    return colorProvider != nullptr ? colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30)
                                    : Color{1, 1, 1, 0.3f};
}

Color BaseView::CloseButtonBackgroundColor() const {
    return colorProvider != nullptr ? colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100)
                                    : Color{0, 0, 0, 1};
}

Color BaseView::CloseButtonIconColor() const {
    return colorProvider != nullptr ? colorProvider->GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100)
                                    : Color{1, 1, 1, 1};
}

void BaseView::SetSortingLayerData(SortingLayerData sortingLayerData, std::string sortingLayerName) {
    _sortingLayerData = sortingLayerData;
    _sortingLayerName = std::move(sortingLayerName);
}

// On a view without a close button this returns before storing the callback, so one set earlier,
// for instance by SetFade, stays in force. The click goes to the view's own handler, which plays
// the closing animation before close runs.
void BaseView::SetCloseButton(Action close, Action onPress, Action onRelease) {
    if (closeButton == nullptr) return;
    closeButton->GetGameObject().SetActive(true);
    closeButton->SetInteractable(true);
    _onCloseCallback = std::move(close);
    BaseButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &BaseView::AnimatedOnCloseButtonClicked);
    model.OnPress = std::move(onPress);
    model.OnRelease = std::move(onRelease);
    model.ButtonVFXData = ButtonVFXData{vfxConfig, mainCamera};
    model.RippleColor = CloseButtonRippleColor();
    closeButton->InitializeButton(model);
    closeButton->SetButtonColors(CloseButtonBackgroundColor(), CloseButtonIconColor());
}

void BaseView::SetCustomCloseButton(Button& button, Action close) {
    _onCloseCallback = std::move(close);
    button.ButtonClickEvent += TANDREL_LISTENER(this, &BaseView::AnimatedOnCloseButtonClicked);
}

void BaseView::SetCloseButtonStatus(bool enabled) {
    if (closeButton != nullptr) closeButton->SetInteractable(enabled);
}

VFXSortData BaseView::GetVFXSortData() const {
    // Uses what SetSortingLayerData stored, so that call has to come first. A FadeOrder of 10
    // gives 15, five above the fade.
    return VFXSortData{_sortingLayerData.FadeOrder + 5, _sortingLayerName};
}

void BaseView::SetFade(FadeViewController* fade, Action close, bool animated) {
    fadeView = fade;
    Game::FadeView* panel = fade != nullptr ? fade->FadeView() : nullptr;
    Button* button = panel != nullptr ? panel->FadeButton() : nullptr;
    if (button == nullptr) return;
    _fadeButton = button;
    button->GetGameObject().SetActive(true);
    button->SetInteractable(true);
    _onCloseCallback = std::move(close);
    // The button starts disabled, with its handler already attached; ActivateFadeButton(true)
    // enables it.
    button->SetEnabled(false);
    const auto handler = animated ? TANDREL_LISTENER(this, &BaseView::AnimatedOnCloseButtonClicked)
                                  : TANDREL_LISTENER(this, &BaseView::NonAnimatedOnCloseButtonClicked);
    button->ButtonClickEvent += handler;
    Platform::Engine::ObjectRef<Button> pooled(button);
    // The fade's button can outlive this view or go before it, so the cleanup holds it by
    // ObjectRef and removes the handler only if it still exists. The earlier cleanup is moved
    // inside and runs first, so repeated SetFade calls each get their own handler removed.
    _onDestroyPopup = [previous = std::move(_onDestroyPopup), pooled, handler] {
        if (previous) previous();
        if (Button* still = pooled.Get()) still->ButtonClickEvent -= handler;
    };
}

void BaseView::ActivateFadeButton(bool active) {
    if (_fadeButton != nullptr) _fadeButton->SetEnabled(active);
}

// The callback is handed to the closing animation and runs on its completion; the buttons are
// locked right after the start, so a second tap does not begin another closing.
void BaseView::AnimatedOnCloseButtonClicked() {
    AnimatePopupClosing(_onCloseCallback);
    DisableCloseButtons();
}

// Returns true only when the key started a closing. A close button that is missing, hidden or
// locked gives false, and so does a null callback; a view that closes by its fade alone is
// therefore not closed here. During a closing the button is already locked, so a second key press
// gives false too.
bool BaseView::CloseByBackKey() {
    if (closeButton == nullptr || !closeButton->GetGameObject().ActiveInHierarchy() || !closeButton->ButtonInteractable() ||
        _onCloseCallback.IsNull()) {
        return false;
    }
    AnimatedOnCloseButtonClicked();
    return true;
}

bool BaseView::PressIfLive(BaseSoviButtonView* button) {
    if (button == nullptr || button->Button() == nullptr || !button->GetGameObject().ActiveInHierarchy() ||
        !button->ButtonInteractable()) {
        return false;
    }
    button->Button()->Press();
    return true;
}

// Runs the callback at once, without an animation. The view has to outlast the callback, because
// its buttons are locked afterwards.
void BaseView::NonAnimatedOnCloseButtonClicked() {
    Lanmere::Tandrel::Tools::SafeInvoke(_onCloseCallback);
    DisableCloseButtons();
}

void BaseView::DisableCloseButtons() {
    SetCloseButtonStatus(false);
    if (_fadeButton != nullptr) _fadeButton->SetInteractable(false);
}

// Clears any offset and scale left on the object; a size delta of zero makes a rectangle with
// stretched anchors exactly as large as its parent.
void BaseView::OpenView() {
    Platform::Engine::GameObject& object = GetGameObject();
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
    if (auto* rect = object.GetComponent<Platform::Engine::RectTransform>()) rect->SetSizeDelta({0, 0});
}

void BaseView::CloseView() { SetPanelStatus(false); }

void BaseView::SetPanelStatus(bool active) {
    if (panel != nullptr) panel->GetGameObject().SetActive(active);
}

PopupAnimationModel BaseView::GetPopupAnimationModel() {
    PopupAnimationModel model;
    model.popupRect = animatedBgRect;
    if (animationConfig != nullptr) {
        model.primaryPreset = animationConfig->popupInAnimation;
        model.secondaryPreset = animationConfig->popupOutAnimation;
    }
    model.fadePanel = fadeView;
    model.openingAnimationType = popupOpeningAnimationType;
    model.closingAnimationType = popupClosingAnimationType;
    return model;
}

AnimationPresetsModel BaseView::GetAnimationPresets() const {
    if (animationConfig == nullptr) return {};
    return AnimationPresetsModel{animationConfig->popupInAnimation, animationConfig->popupOutAnimation};
}

void BaseView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    PopupAnimationModel model = GetPopupAnimationModel();
    model.existingPanelFadeOutDuration = existingPanelFadeOutDuration;
    Platform::Engine::ObjectRef<BaseView> self(this);
    // Wraps the model's own start callback, which still runs first. The panel is shown only when
    // the animation starts, not when this method is called, and the ObjectRef turns the step into
    // nothing if the view has been destroyed by then.
    model.startCallback = [self, start = std::move(model.startCallback)] {
        if (start) start();
        BaseView* view = self.Get();
        if (view == nullptr) return;
        view->SetPanelStatus(true);
        if (view->canvas != nullptr) view->canvas->SetOverrideSorting(true);
    };
    if (animatedCanvasGroup != nullptr) model.popupCanvasGroup = animatedCanvasGroup;
    PopupAnimation().AnimatePopupOpening(model);
}

void BaseView::AnimatePopupClosing(Action onComplete) {
    PopupAnimationModel model = GetPopupAnimationModel();
    if (animatedCanvasGroup != nullptr) model.popupCanvasGroup = animatedCanvasGroup;
    PopupAnimation().AnimatePopupClosing(model, [onComplete = std::move(onComplete)] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
    });
}

void BaseView::OnDestroy() {
    // The exchange empties the member before the cleanup runs, so the cleanup happens once even if
    // OnDestroy is called again.
    if (_onDestroyPopup) std::exchange(_onDestroyPopup, {})();
}

// fadeView and _fadeButton are not remapped: they belong to the fade, outside the view's
// hierarchy, and SetFade fills them at run time.
void BaseView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(closeButton);
    map.Remap(panel);
    map.Remap(animatedBgRect);
    map.Remap(animatedCanvasGroup);
}

}  // namespace Game
