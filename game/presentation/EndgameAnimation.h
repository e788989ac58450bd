#pragma once

#include <functional>
#include <memory>

#include "game/presentation/BaseAnimation.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class OrbVFXController;
class VFXController;
struct CurvedAnimationPreset;
struct EndgameAnimationModel;
struct VFXModel;

// The level-end screens' motion: the normal screen (title, tap text with its pulse, the level
// button's scale-in with its pulse ring, the back button and coin holder), the daily screen (its
// background, titles, the rewards rising with a glowing reward orb, the level and watch-ad buttons,
// the orb's idle bob and its flight out, and the re-show after a rewarded ad) and the arena screen
// (the pattern and phoenix, title, tap text and two side glows). One instance serves a screen from
// its opening to its closing and keeps, between calls, the level button's saved pulse values and the
// daily reward orb. Buttons take touches only from the appear's callback at 0.5 s. Every tween
// writes nothing once its object is gone. Main thread only.
class EndgameAnimation : public BaseUIAnimation {
public:
    static constexpr float BUTTONS_CLICKABLE_AT = 0.5f;

    EndgameAnimation();
    ~EndgameAnimation() override;

    EndgameAnimationModel* endgameAnimationModel() const;

    // Normal screen: the fade panel in, title, tap text, level button and its pulse hidden at once,
    // the tap pulse made hidden under the tap text (answered, for the caller to fade later), then the
    // tap text from 1.0 s (0.65 s on a finished set), the pulse shown at 0.95 s, and unless the set is
    // finished the title from 1.45 s and the back button and coin holder from 1.5 s.
    VFXController* AnimateEndgameUI(std::shared_ptr<EndgameAnimationModel> model);
    Platform::Tween::Sequence AnimateEndgameButtonsAppear(std::shared_ptr<EndgameAnimationModel> model);
    // The title's alpha to 1 over 1 s, linear.
    static Platform::Tween::Tweener AnimatePortalCompletedTitle(Platform::Engine::Text* title);
    // After `delay` the level button scales in from half its size with its pulse (skipped in arena
    // mode, and in hidden-button mode unless the set is finished); at 0.5 s the buttons take touches.
    Platform::Tween::Sequence AnimateButtonAppear(std::shared_ptr<EndgameAnimationModel> model, bool hiddenButtonMode,
                                                  bool arenaMode, float delay);
    // A copy of the button swells by 40 units and fades out.
    Platform::Tween::Sequence AnimateButtonPulse(std::shared_ptr<EndgameAnimationModel> model, float delay);

    // Daily screen.
    void AnimateDailyEndgameUI(std::shared_ptr<EndgameAnimationModel> model);
    void BackUpInitialButtonPulseValues(std::shared_ptr<EndgameAnimationModel> model);
    Platform::Tween::Sequence GetRewardsSequence(std::shared_ptr<EndgameAnimationModel> model);
    Platform::Tween::Sequence AnimateSecondaryButtonAppear(std::shared_ptr<EndgameAnimationModel> model);
    // The reward orb bobs between 2 below and 4 above its place, without end; nothing without an orb.
    void AnimateRewardIdle();
    void AnimateDailyRewardedWatched(std::shared_ptr<EndgameAnimationModel> model, std::function<void()> onComplete);
    // The reward orb's flight out (last stage) or its shrinking; empty without an orb.
    Platform::Tween::Sequence AnimateRewardOrbOutAnimation(bool isLastStage, const CurvedAnimationPreset& preset);
    // k = 1 - 0.5 x clamp(x / 80, 0, 1) for a reward view at world x: orbs further right fly faster.
    static float RewardOrbFlightFactor(float worldX);

    // Arena screen.
    void AnimateArenaEndgameUI(std::shared_ptr<EndgameAnimationModel> model);
    Platform::Tween::Sequence AnimateOverlayImages(std::shared_ptr<EndgameAnimationModel> model);

    Platform::Tween::Sequence AnimateFadePanelCustomColorInOut(std::shared_ptr<EndgameAnimationModel> model, float duration,
                                                               Platform::Engine::Color color, float interval);
    // The fade panel's material becomes the model's maskable one while the portal opens.
    static void SetMaskableMaterialForPortalOpening(const EndgameAnimationModel& model);
    // Fades the held particle model's materials to 0 over 0.1 s; none is ever held, so it changes
    // nothing (the end-of-level view calls it when it fades the popup).
    void FadeParticleMaterials();

    OrbVFXController* DailyRewardOrb() const { return _dailyRewardOrb.Get(); }
    Platform::Tween::Sequence RewardIdleSequence() const { return _rewardIdle; }

protected:
    float _buttonPpu = 1.0f;
    Platform::Engine::Color _pulseColor{1, 1, 1, 1};
    Platform::Engine::Vector2 _pulseSizeDelta{0, 0};
    bool _pulseValuesSaved = false;
    Platform::Engine::ObjectRef<OrbVFXController> _dailyRewardOrb;
    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> _orbRewardTransform;
    std::unique_ptr<VFXModel> _particleModel;
    Platform::Tween::Sequence _rewardIdle;
};

}  // namespace Game
