#pragma once

#include "game/presentation/BaseContextVFXService.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ExtraWordsButtonController;
class SoundManager;
struct AnimationConfig;
struct ExtraWordFoundAgainEvent;
struct ExtraWordFoundAnimationEvent;
struct VFXConfig;

// The effects of the tutorial level's buttons:
// - ExtraWordFoundAnimationEvent: the extra-word orb flies from the word preview into the
//   extra-words button 0.3 s after the event; its hit plays the extra-word sound, and the button's
//   icon stays as it is;
// - ExtraWordFoundAgainEvent: the extra-words button shakes.
// A service of the tutorial-level scene's button context, eager; the controller belongs to that
// context, the catalogues and the sound outlive it.
class TutorialButtonContextVFXService final : public BaseContextVFXService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    void OnExtraWordFoundAnimation(const ExtraWordFoundAnimationEvent& event);
    void OnExtraWordFoundAgain(const ExtraWordFoundAgainEvent& event);

    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
};

}  // namespace Game
