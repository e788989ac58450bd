#pragma once

#include <memory>

#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/WordPreviewAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// The word preview's reactions when a word is released, each returned as its sequence, which the
// preview controller keeps and stops when the next word starts:
// - an invalid word, a word found again or an extra word found again: the preview's parent shakes
//   (x to 3, -5 and back to 0 over 0.36 s), first stopping a shake still under way; then the
//   completion callback;
// - a board word: the preview swells to 1.3 while its background fades (0.2 s, eased in-out as a
//   whole); then the completion callback and the scale back to exactly 1;
// - a new extra word: the background tints cyan and fades while the preview shrinks to 60 x 60,
//   and the letters, on tweens of their own, gather at the middle of the first and last letter and
//   fade; no callback.
// Made per reaction by the preview controller. Main thread only.
class WordPreviewAnimation : public BaseGameplayAnimation {
public:
    WordPreviewAnimationModel* wordPreviewAnimationModel() const {
        return dynamic_cast<WordPreviewAnimationModel*>(_model.get());
    }

    Platform::Tween::Sequence AnimateInvalidWord(std::shared_ptr<WordPreviewAnimationModel> model);
    Platform::Tween::Sequence AnimateExtraWordAlreadyFound(std::shared_ptr<WordPreviewAnimationModel> model) {
        return AnimateInvalidWord(std::move(model));
    }
    Platform::Tween::Sequence AnimateValidWord(std::shared_ptr<WordPreviewAnimationModel> model);
    Platform::Tween::Sequence AnimateExtraWordPreview(std::shared_ptr<WordPreviewAnimationModel> model);

    // The completion of the swell: the callback, then the preview back at scale 1.
    static void ValidWordAnimationOnCompleteCallback(const WordPreviewAnimationModel& model);
    static void InvalidWordAnimationOnCompleteCallback(const WordPreviewAnimationModel& model);
};

}  // namespace Game
