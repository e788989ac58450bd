/*
 * Wires, colours and animates a button made of a background and two icons. InitializeButton adds
 * touch scaling to the press and release lists before the view is wired, so a touch on an
 * interactable button ends in ScaleTo, which keeps its one tween in _selfRectTween. An intro uses
 * the background alpha stored by SetColors, so the colours should be set before it is played.
 * Tweens reach their targets through ObjectRef and check them on each read and write.
 */
#include "game/ui/buttons/BaseDoubleIconButtonView.h"

#include "game/animations/MenuButtonIntroAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/DoubleIconButtonColorData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

void BaseDoubleIconButtonView::InitializeButton(const BaseButtonModel& model) { SetButtonActions(WithTouchScale(model)); }

BaseButtonModel BaseDoubleIconButtonView::WithTouchScale(const BaseButtonModel& model) {
    // Works on a copy so that the owner's lists do not gain a further pair of scale listeners each
    // time the button is initialised. Only the BaseButtonModel part is copied: fields added by a
    // derived model are not in the result.
    BaseButtonModel wired = model;
    wired.OnPress += TANDREL_LISTENER(this, &BaseDoubleIconButtonView::PressScale);
    wired.OnRelease += TANDREL_LISTENER(this, &BaseDoubleIconButtonView::ReleaseScale);
    return wired;
}

void BaseDoubleIconButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    if (backgroundImage != nullptr) backgroundImage->SetColor(colors.BackgroundColor);
    if (backIconImage != nullptr) backIconImage->SetColor(colors.BackgroundIconColor);
    if (frontIconImage != nullptr) frontIconImage->SetColor(colors.ForegroundIconColor);
    _backgroundColorAlpha = colors.BackgroundColor.a;
}

void BaseDoubleIconButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                                  BackgroundAnimationService* backgroundAnimationService,
                                                  const Action& onStartCallback, const Action& popoverCallback,
                                                  const Action& buttonIntroSound) {
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              true);
}

Platform::Tween::Sequence BaseDoubleIconButtonView::PlayIntro(const VFXConfig* vfxConfig,
                                                              const AnimationConfig* animationConfig,
                                                              BackgroundAnimationService* backgroundAnimationService,
                                                              const Action& onStartCallback,
                                                              const Action& popoverCallback,
                                                              const Action& buttonIntroSound, bool useCurrentAlpha) {
    MenuButtonIntroAnimationModel model;
    model.tutorialSelfRt = selfRectTransform;
    model.tutorialBubbleArrowImage = backgroundImage;
    model.tutorialButtonImage = backIconImage;
    model.tutorialIconImage = frontIconImage;
    // Without a VFX config the intro gets no pulse effect, and without an animation config the
    // preset keeps the model's default.
    model.tutorialButtonPulseParticle = vfxConfig != nullptr ? vfxConfig->menuButtonPulseVFXController : nullptr;
    if (animationConfig != nullptr) model.primaryAnimationPreset = animationConfig->emphasizedAppearAnimation;
    model.onStartCallback = onStartCallback.Add(buttonIntroSound);
    model.onCompleteCallback = popoverCallback;
    model.backgroundAnimationService = backgroundAnimationService;
    model.backgroundColorAlpha = _backgroundColorAlpha;
    return _introAnimation.AnimateMenuButtonIntro(model, useCurrentAlpha);
}

void BaseDoubleIconButtonView::FadeButton(float alpha, float duration, Platform::Tween::Ease ease) {
    if (selfCanvasGroup == nullptr) return;
    // The tween can outlive this call and the group, so the lambdas capture the reference by
    // value; once the group is gone they read 0 and write nothing.
    const Platform::Engine::ObjectRef<Platform::Engine::CanvasGroup> group(selfCanvasGroup);
    Platform::Tween::To<float>([group] { return group ? group.Get()->Alpha() : 0.0f; },
                               [group](const float& value) {
                                   if (group) group.Get()->SetAlpha(value);
                               },
                               alpha, duration)
        .SetEase(ease);
}

// Leaves _backgroundColorAlpha alone, so a later intro still uses the alpha from the last
// SetColors.
void BaseDoubleIconButtonView::SetBackgroundColor(Platform::Engine::Color color) {
    if (backgroundImage != nullptr) backgroundImage->SetColor(color);
}

void BaseDoubleIconButtonView::PressScale() {
    if (ButtonInteractable()) ScaleTo(PRESSED_SCALE);
}

void BaseDoubleIconButtonView::ReleaseScale() {
    if (ButtonInteractable()) ScaleTo(1.0f);
}

void BaseDoubleIconButtonView::ScaleTo(float scale) {
    // Stops the old tween before the new one is built, or both would write the same scale.
    _selfRectTween.Kill();
    if (selfRectTransform == nullptr) return;
    const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> rect(selfRectTransform);
    // The start is read from the rectangle: a press that comes when a release has reached 0.95
    // runs from 0.95 to 0.9. Reading x is enough, as x and y are written with the same value.
    _selfRectTween = Platform::Tween::To<float>([rect] { return rect ? rect.Get()->LocalScale().x : 1.0f; },
                                                [rect](const float& value) {
                                                    if (rect) rect.Get()->SetLocalScale({value, value, 1});
                                                },
                                                scale, TOUCH_SECONDS);
}

void BaseDoubleIconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // A cloned view's copied pointers still name the source's parts until they are mapped. A new
    // reference field needs a line here and one in the copy constructor, which lists its fields by
    // hand.
    BaseSoviButtonView::RemapReferences(map);
    map.Remap(backImageRT);
    map.Remap(frontImageRT);
    map.Remap(backIconImage);
    map.Remap(frontIconImage);
}

}  // namespace Game
