#pragma once

#include "game/presentation/BaseContextVFXService.h"
#include "game/shell/utilities/HintOrbConstants.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class CoinHolderViewController;
class ExtraWordsButtonController;
class SoundManager;
struct AnimationConfig;
struct CoinGainedEvent;
struct ExtraWordFoundAgainEvent;
struct ExtraWordFoundAnimationEvent;
struct VFXConfig;

// The effects of the level screen's narrow button group (back button, extra-words button, coin
// holder):
// - ExtraWordFoundAnimationEvent: the extra-word orb flies from the word preview into the
//   extra-words button 0.3 s after the event; at its hit the extra-word sound plays and the
//   button's icon steps through its sprites over 2 s;
// - ExtraWordFoundAgainEvent: the extra-words button shakes;
// - CoinGainedEvent: the entry sound plays and a coin orb flies from the event's button to the
//   coin holder's coin (the timings of hints won with extra words), where the event's completion
//   runs.
// A service of the game scene's child context of the narrow button group, eager; the controllers
// belong to that context, the catalogues and the sound outlive it.
class ButtonContextVFXServiceNarrow final : public BaseContextVFXService {
public:
    static constexpr float ICON_ANIMATION_SECONDS = 2.0f;

    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    void OnExtraWordFoundAnimation(const ExtraWordFoundAnimationEvent& event);
    void OnExtraWordFoundAgain(const ExtraWordFoundAgainEvent& event);
    void OnCoinGained(const CoinGainedEvent& event);

    CoinHolderViewController* _coinHolderController = nullptr;
    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    HintOrbConstants _hintOrbConstants;   // fixed values (its tables are const)
};

}  // namespace Game
