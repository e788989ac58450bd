#pragma once

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/WheelComboAnimationModel.h"

namespace Game {

// The wheel background's combo look: found words in a row make it glow and breathe in two stages,
// a missed word drops it back (keeping its emission) with a cloud, and the level's last word during
// a combo bursts the current stage's particles. Everything lives in the background's material and
// the particle systems; the tweens are free-standing, never returned nor stopped, so a new stage
// starts from wherever the previous one brought the values, and a stage's breathing step 1.5 s
// later always runs. The material steps do nothing on a background without a material. The wheel
// view makes one per level and applies the initial values at once. Main thread only.
class WheelComboAnimation : public BaseUIAnimation {
public:
    static constexpr float INITIAL_WHEEL_SOFTNESS = 1;
    static constexpr float INITIAL_OUTLINE_WIDTH = 0;
    static constexpr float INITIAL_OUTLINE_ALPHA = 0;
    static constexpr float INITIAL_INNER_WIDTH = 0;
    static constexpr float INITIAL_GLOW_POWER_MODIFIER = 1;
    static constexpr float INITIAL_INNER_ALPHA = 0;
    static constexpr float INITIAL_EMISSION_MULTIPLIER = 0;
    static constexpr float INITIAL_BREATHING_POWER = 0;
    static constexpr float INITIAL_BREATHING_FREQUENCY = 0;
    static constexpr float INITIAL_RADIUS = 0.435f;
    static constexpr float STAGE1_WHEEL_SOFTNESS = 5;
    static constexpr float STAGE1_OUTLINE_WIDTH = 0.05f;
    static constexpr float STAGE1_OUTLINE_ALPHA = 0.6f;
    static constexpr float STAGE1_INNER_WIDTH = 15;
    static constexpr float STAGE1_GLOW_POWER_MODIFIER = 0.8f;
    static constexpr float STAGE1_INNER_ALPHA = 0.09f;
    static constexpr float STAGE1_EMISSION_MULTIPLIER = 1;
    static constexpr float STAGE1_BREATHING_POWER = 0.011f;
    static constexpr float STAGE1_BREATHING_FREQUENCY = 1.66f;
    static constexpr float STAGE2_WHEEL_SOFTNESS = 21;
    static constexpr float STAGE2_OUTLINE_WIDTH = 0.117f;
    static constexpr float STAGE2_OUTLINE_ALPHA = 0.5f;
    static constexpr float STAGE2_INNER_WIDTH = 13.5f;
    static constexpr float STAGE2_GLOW_POWER_MODIFIER = 0.6f;
    static constexpr float STAGE2_INNER_ALPHA = 0.047f;
    static constexpr float STAGE2_EMISSION_MULTIPLIER = 2.5f;
    static constexpr float STAGE2_BREATHING_POWER = 0.014f;
    static constexpr float STAGE2_BREATHING_FREQUENCY = 1.7f;
    static constexpr float STAGE2_RADIUS = 0.43f;
    static constexpr float MIN_WHEEL_ASPECT = 0.66f;
    static constexpr float MAX_WHEEL_ASPECT = 1;
    static constexpr float MIN_PARTICLE_RADIUS = 2.15f;
    static constexpr float MAX_PARTICLE_RADIUS = 3.45f;

    // Every system but the stage-2 soft idle off, both colours to the wheel's, the rest to the
    // initial values at once (the emission to 0 too).
    void SetComboInitials(const WheelComboAnimationModel& model);
    void AnimateComboStage1(const WheelComboAnimationModel& model);
    void AnimateComboStage2(const WheelComboAnimationModel& model);
    void AnimateComboDeactivate(const WheelComboAnimationModel& model);
    // The stage-1 burst for stage 1, the stage-2 burst for any other stage.
    void AnimateComboStageEnd(const WheelComboAnimationModel& model, int stage);
    // The shape radius of the stage's systems from the background's aspect: 2.15 at 0.66 or less,
    // 3.45 at 1 or more.
    void SetStageParticleSize(const WheelComboAnimationModel& model, int stage);
    // The emission up to 3 over 0.5, then to the stage's value over 0.5.
    void AnimateStageTransitionEmission(const WheelComboAnimationModel& model, int stage);
};

}  // namespace Game
