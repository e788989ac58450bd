#pragma once

#include "game/ui/buttons/ButtonLockViewModel.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
}

namespace Game {

// The lock over a feature button that is not open yet: a lock picture over a background and its
// halo. While Locked the three images show and a tap on the button (passed on by its view through
// OnClick) runs the model's locked action and shakes the lock; Unlocked hides them. A lock told it is
// about to open (ImpendingUnlock) hides and counts as Unlocked at once; the owner then plays
// AnimateUnlock, which shows it again and fades it out after 2.15 s. The images are set by the
// template; copies remap them.
class ButtonLockView final : public Platform::Engine::Cloneable<ButtonLockView> {
public:
    static constexpr float UNLOCK_DELAY = 2.15f;
    static constexpr float LOCK_FADE_SECONDS = 0.5f;
    static constexpr float BACKGROUND_FADE_SECONDS = 0.6f;
    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr float SHAKE_STRENGTH_X = 1.0f;
    static constexpr int SHAKE_VIBRATO = 10;

    void Initialize(const ButtonLockViewModel& model);
    // Shows (Locked) or hides (Unlocked, ImpendingUnlock) the images; the lock's state becomes the type
    // asked for, ImpendingUnlock counting as Unlocked. A value outside the three does nothing.
    void SetLockType(ButtonLockType type);
    // Shows the images, then fades them out after 2.15 s (the lock over 0.5 s, halo and background
    // over 0.6 s); the lock is Unlocked once the background has faded.
    Platform::Tween::Sequence AnimateUnlock();
    // A tap on the locked button: while Locked, the locked action and the shake; otherwise nothing.
    void OnClick();
    // The lock picture shakes sideways by up to 1 unit for 0.2 s, dying away, and ends where it was.
    void AnimateLockedClick();

    ButtonLockType CurrentLockType() const { return _currentLockType; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* lockImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* backgroundHaloImage = nullptr;

private:
    void ShowImages(bool shown);

    ButtonLockType _currentLockType = ButtonLockType::Locked;
    ButtonLockViewModel::Action _lockedClickAction;
    Platform::Tween::Tweener _shake;
};

}  // namespace Game
