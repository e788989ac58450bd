// Stand-in: animates the multiple-hint tutorial (comes with the tutorials)
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform::Tween { class Sequence; }

namespace Game {

class Cell;

// Stand-in of the controller of the multiple-hint tutorial's animation, registered (lazily) by the
// game scene and the tutorial-level scene. AnimateButtonClickedOnTutorial records how many cells it
// was given (while AnimationRecording is on, for tests), reveals them at once in their order and
// runs the completion once, after the first; the finished class fades the tutorial's highlights and
// sends the moon trails instead. It returns an empty sequence. Main thread only.
class MultipleHintTutorialAnimation {
public:
    Platform::Tween::Sequence AnimateButtonClickedOnTutorial(const std::vector<Cell*>& cells,
                                                             const std::function<void()>& onComplete);

    // The cell counts of the calls while AnimationRecording was on, in call order.
    std::vector<std::size_t> calls;
};

}  // namespace Game
