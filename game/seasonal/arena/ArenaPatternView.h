// Stand-in: draws the arena's background pattern (comes with the arena)
#pragma once

#include <functional>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {

// Stand-in of the arena's background pattern, as far as the level-end screens and the portal use
// it: each call is counted (the last entrance's y kept); the end-game animation runs its sound
// callback at once, the fade-in answers an empty sequence of its duration after its delay, and the
// entrance runs its start callback at once. The pattern's picture comes with the arena mode.
class ArenaPatternView {
public:
    void ResetNirvanaPatternMaterial() { ++resets; }
    void Initialize() { ++initializations; }
    void OnStart() { ++starts; }
    void AnimateEndGame(const std::function<void()>& soundAction) {
        ++endgames;
        if (soundAction) soundAction();
    }
    Platform::Tween::Sequence AnimateFadeIn(float duration, float delay) {
        ++fadeIns;
        Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
        sequence.AppendInterval(delay);
        sequence.AppendInterval(duration);
        return sequence;
    }
    void AnimateNirvanaEntrancePattern(const std::function<void()>& onStart, float yPosition) {
        ++entrances;
        entranceY = yPosition;
        if (onStart) onStart();
    }

    int resets = 0;
    int initializations = 0;
    int starts = 0;
    int endgames = 0;
    int fadeIns = 0;
    int entrances = 0;
    float entranceY = 0;
};

}  // namespace Game
