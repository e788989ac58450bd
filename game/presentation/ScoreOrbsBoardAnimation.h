#pragma once

#include <memory>

#include "game/presentation/ScoreOrbsAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

struct ScoreOrbsBoardAnimationModel;

// The score orbs over the board: each orb drifts away from its word, shows its layers and trail, and
// wobbles and pulses. The returned sequence holds only the appear sound (the caller delays it and
// starts the flight when it completes); every orb's tweens run on their own and end by themselves,
// writing nothing once their orb is gone. Even orbs (0, 2 …) start first and wobble down first, odd
// ones a quarter second later and up first. The random offsets come from the engine's generator.
class ScoreOrbsBoardAnimation : public ScoreOrbsAnimation {
public:
    // The local transform of an orb pulses to this scale in the authored orb units, of which its
    // resting scale holds LOCAL_REFERENCE_SCALE: the template's own scale stands for the reference.
    static constexpr float LOCAL_PULSE_SCALE = 50.0f;
    static constexpr float LOCAL_REFERENCE_SCALE = 40.0f;
    static constexpr float SHARP_GLOW_HIDE_TIME = 1.8f;

    // Three words or more; the sound plays at once.
    Platform::Tween::Sequence AnimateScoreOrbsBoardAnimation(std::shared_ptr<ScoreOrbsBoardAnimationModel> model);
    // Fewer than three words: the first orb leaves 50 to the right, the others 50 to the left; the
    // sound is the sequence's one step.
    Platform::Tween::Sequence AnimateScoreOrbsBoardYingYangAnimation(std::shared_ptr<ScoreOrbsBoardAnimationModel> model);
    // A board without crossings: the orbs spread sideways without trails or layer fades.
    Platform::Tween::Sequence AnimateScoreOrbsUncrossedBoardAnimation(std::shared_ptr<ScoreOrbsBoardAnimationModel> model);
};

}  // namespace Game
