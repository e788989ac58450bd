#pragma once

#include "game/presentation/WordPreviewAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// The word preview's verdict animations, each returned as its running tween sequence (killing it
// stops it before its completion callback):
// - valid word: the background rectangle scales to 1.3 over 0.2 s while the background image fades
//   out over 0.2 s (in-out sine); at the end the scale returns to 1 and the callback runs;
// - invalid word and extra word found again: the preview root's anchored x goes to 3 (0.05 s), to
//   -5 (0.15 s) and back to 0 (0.16 s), in-out sine, then the callback runs;
// - extra word: the background tints to cyan over 0.23 s and shrinks to 60 x 60 over 0.18 s, the
//   background and the letters fade over 0.1 s and the letters slide to the row's middle over
//   0.23 s; no callback.
// The valid-word and extra-word animations first stop the tweens that target the background
// rectangle (its resize). The sequences stop writing once the objects they animate are gone.
class WordPreviewAnimation {
public:
    static Platform::Tween::Sequence AnimateValidWord(const WordPreviewAnimationModel& model);
    static Platform::Tween::Sequence AnimateInvalidWord(const WordPreviewAnimationModel& model);
    static Platform::Tween::Sequence AnimateExtraWordAlreadyFound(const WordPreviewAnimationModel& model) {
        return AnimateInvalidWord(model);
    }
    static Platform::Tween::Sequence AnimateExtraWordPreview(const WordPreviewAnimationModel& model);
};

}  // namespace Game
