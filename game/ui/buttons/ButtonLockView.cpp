/*
 * Keeps one lock state that decides both whether the three images show and whether a tap answers.
 * Initialize passes the model's type through SetLockType, then colours the images; OnClick reads
 * the resulting state. AnimateUnlock hands its sequence to the caller, and its last callback
 * changes the state. Tweens hold object references, so they may outlast the view or its images.
 */
#include "game/ui/buttons/ButtonLockView.h"

#include <cmath>
#include <numbers>

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Image;
using Platform::Engine::ObjectRef;

// The image's alpha to 0 over `seconds` after `delay`, with the library's default ease.
Platform::Tween::Tweener FadeOut(Image* image, float seconds, float delay) {
    const ObjectRef<Image> ref(image);
    // The fade starts from the alpha the getter reports, not from a fixed 1, so a translucent
    // background fades from its own level.
    return Platform::Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                                      [ref](const float& alpha) {
                                          if (!ref) return;
                                          // The colour is read again at each step so that only
                                          // alpha changes.
                                          auto color = ref.Get()->GetColor();
                                          color.a = alpha;
                                          ref.Get()->SetColor(color);
                                      },
                                      0.0f, seconds)
        .SetDelay(delay);
}

}  // namespace

void ButtonLockView::Initialize(const ButtonLockViewModel& model) {
    _lockedClickAction = model.LockedClickAction;
    _currentLockType = model.LockType;
    // This replaces the raw type stored above: ImpendingUnlock ends up as Unlocked.
    SetLockType(model.LockType);
    // Setting the whole colour also restores the alpha that AnimateUnlock fades to 0; ShowImages
    // only enables or disables.
    if (lockImage != nullptr) lockImage->SetColor(model.PrimaryColor);
    if (backgroundImage != nullptr) backgroundImage->SetColor(model.BackgroundColor);
    if (backgroundHaloImage != nullptr) backgroundHaloImage->SetColor(model.BackgroundHaloColor);
}

void ButtonLockView::SetLockType(ButtonLockType type) {
    switch (type) {
        // The state follows what is shown, so a lock hidden as Unlocked no longer answers taps.
        case ButtonLockType::Locked:
            ShowImages(true);
            _currentLockType = ButtonLockType::Locked;
            break;
        case ButtonLockType::Unlocked:
            ShowImages(false);
            _currentLockType = ButtonLockType::Unlocked;
            break;
        case ButtonLockType::ImpendingUnlock:
            ShowImages(false);
            _currentLockType = ButtonLockType::Unlocked;
            break;
    }
}

Platform::Tween::Sequence ButtonLockView::AnimateUnlock() {
    ShowImages(true);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // All three fades sit at time 0 and carry their own delay, so they overlap: the lock is gone
    // at 2.15 + 0.5 = 2.65 s, the other two at 2.75 s.
    sequence.Insert(0, FadeOut(lockImage, LOCK_FADE_SECONDS, UNLOCK_DELAY));
    sequence.Insert(0, FadeOut(backgroundHaloImage, BACKGROUND_FADE_SECONDS, UNLOCK_DELAY));
    const ObjectRef<ButtonLockView> self(this);
    sequence.Insert(0, FadeOut(backgroundImage, BACKGROUND_FADE_SECONDS, UNLOCK_DELAY).OnComplete([self] {
        if (self) self.Get()->_currentLockType = ButtonLockType::Unlocked;
    }));
    return sequence;
}

void ButtonLockView::OnClick() {
    if (_currentLockType != ButtonLockType::Locked) return;
    Lanmere::Tandrel::Tools::SafeInvoke(_lockedClickAction);
    // The state is not checked again, so the shake plays even if the action has just unlocked the
    // button.
    AnimateLockedClick();
}

void ButtonLockView::AnimateLockedClick() {
    if (lockImage == nullptr) return;
    auto* rect = lockImage->GetRectTransform();
    if (rect == nullptr) return;
    // A shake already running ends first, so each starts from the picture's resting place.
    _shake.Complete();
    const ObjectRef<Platform::Engine::RectTransform> ref(rect);
    const auto rest = rect->LocalPosition();
    _shake = Platform::Tween::Value<float>(0.0f, 1.0f, SHAKE_SECONDS, [ref, rest](const float& t) {
                 if (!ref) return;
                 // Ten full swings whose size shrinks linearly: t = 0.025 gives sin(pi / 2) *
                 // 0.975 = 0.975, and t = 1 gives 0, which lands the picture exactly on rest.
                 const float swing = std::sin(2.0f * std::numbers::pi_v<float> * SHAKE_VIBRATO * t) * (1.0f - t);
                 auto position = rest;
                 position.x += SHAKE_STRENGTH_X * swing;
                 ref.Get()->SetLocalPosition(position);
             }).SetEase(Platform::Tween::Ease::Linear);
}

void ButtonLockView::ShowImages(bool shown) {
    for (Image* image : {lockImage, backgroundImage, backgroundHaloImage})
        if (image != nullptr) image->SetEnabled(shown);
}

void ButtonLockView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(lockImage);
    map.Remap(backgroundImage);
    map.Remap(backgroundHaloImage);
}

}  // namespace Game
