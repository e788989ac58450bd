/*
 * Turns press and release into a fading background highlight and runs the icon's sprite steps and
 * shake. InitializeButton hangs the two highlight methods on the model's listeners; SetColors
 * stores the alpha that ShowHighlight fades up to, so until it is called a press fades to 0 and
 * shows nothing. Both fades share one tween, so the newest one wins.
 */
#include "game/ui/buttons/IconButtonView.h"

#include "game/animations/ButtonAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/IconButtonColorData.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Game {

void IconButtonView::InitializeButton(const BaseButtonModel& model) {
    using Listener = BaseSoviButtonView::Listener;
    // The listeners are extended on a copy, so the caller's model stays as it was.
    BaseButtonModel wired = model;
    wired.OnPress = wired.OnPress.Add(Listener::FromCallable([this] { ShowHighlight(); }, "ShowHighlight"));
    wired.OnRelease = wired.OnRelease.Add(Listener::FromCallable([this] { FadeHighlight(); }, "FadeHighlight"));
    SetButtonActions(wired);
}

void IconButtonView::SetColors(const IconButtonColorData& colors) {
    _buttonAlpha = colors.BackgroundColor.a;
    // Only the image loses its alpha: a background of alpha 0.4 leaves _buttonAlpha at 0.4 for the
    // first press to fade to.
    if (backgroundImage != nullptr) backgroundImage->SetColor(ColorHelper::SetAlpha01(colors.BackgroundColor, 0));
    if (iconImage != nullptr) iconImage->SetColor(colors.IconColor);
    if (plateImage != nullptr) plateImage->SetColor(colors.BackgroundColor);
}

void IconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseIconButtonView::RemapReferences(map);
    map.Remap(plateImage);
}

void IconButtonView::AnimateButton(float totalAnimationDuration, Platform::Tween::EaseFunction curve) {
    if (!multipleSprite) return;
    StartRoutine(SpriteSteps(subSprites, totalAnimationDuration, std::move(curve), false, 0));
}

void IconButtonView::IconButtonShakeAnimation() {
    ButtonAnimationModel model;
    model.buttonRt = iconImageRectTransform;
    if (vfxConfig != nullptr) {
        const auto config = RemoteConfigController::GetExtraWordsConfig();
        // A null configuration counts as off and picks the single pulse.
        model.buttonPulseParticle = config != nullptr && config->IsEnabled
                                        ? vfxConfig->extraWordsButtonNotificationSinglePulseVFXControllerProgressive
                                        : vfxConfig->extraWordsButtonNotificationSinglePulseVFXController;
    }
    ButtonAnimation::AnimateInvalidButtonPulse(model);
}

void IconButtonView::ShowHighlight() {
    if (!ButtonInteractable()) return;
    TweenBackgroundAlpha(_buttonAlpha, 0);
}

void IconButtonView::FadeHighlight() {
    if (!ButtonInteractable()) return;
    TweenBackgroundAlpha(0, HIGHLIGHT_RELEASE_DELAY);
}

void IconButtonView::TweenBackgroundAlpha(float alpha, float delay) {
    // A release fade may still sit in its 0.2 s delay; left alive it would pull a newly pressed
    // highlight back to 0.
    _backgroundTween.Kill();
    if (backgroundImage == nullptr) return;
    // The tween holds this reference, not the view, and checks it on each access because the image
    // may go first. It starts from the image's present alpha, so a press in mid-fade continues
    // from there without a jump.
    const Platform::Engine::ObjectRef<Platform::Engine::Image> image(backgroundImage);
    _backgroundTween = Platform::Tween::To<float>([image] { return image ? image.Get()->GetColor().a : 0.0f; },
                                                  [image](const float& value) {
                                                      if (image) image.Get()->SetColor(ColorHelper::SetAlpha01(image.Get()->GetColor(), value));
                                                  },
                                                  alpha, HIGHLIGHT_SECONDS)
                           .SetDelay(delay);
}

}  // namespace Game
