#include "game/tutorial/MultipleHintTutorialAnimation.h"

#include "game/core/levels/Cell.h"
#include "game/presentation/AnimationRecording.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence MultipleHintTutorialAnimation::AnimateButtonClickedOnTutorial(
    const std::vector<Cell*>& cells, const std::function<void()>& onComplete) {
    if (AnimationRecording::IsOn()) calls.push_back(cells.size());
    bool first = true;
    for (Cell* cell : cells) {
        if (cell == nullptr) continue;
        cell->HintUsed(false);
        if (first && onComplete) onComplete();
        first = false;
    }
    return Platform::Tween::NewSequence();
}

}  // namespace Game
