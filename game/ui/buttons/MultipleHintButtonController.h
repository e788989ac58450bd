// Stand-in: shows the multiple-hint button's state, with its texts and effects (comes with the UI kit)
#pragma once

#include <cstdint>

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

// Stand-in of the multiple-hint button's controller, as far as its hint controller uses it: its
// state (the tutorial, a count of multiple hints, or none) and the button's rectangle, where the
// hint's flight starts. The button view, its texts and effects come with the UI kit. Registered in
// the game screen's button context; the rectangle belongs to the button's view and outlives it.
class MultipleHintButtonController {
public:
    enum class State { NoHint, HasHint, Tutorial };

    explicit MultipleHintButtonController(Platform::Engine::RectTransform* viewRectTransform = nullptr)
        : viewRectTransform_(viewRectTransform) {}

    void HintCountChanged(std::int32_t remainingHintCount, bool tutorialState) {
        hintCount = remainingHintCount;
        state = tutorialState ? State::Tutorial : remainingHintCount > 0 ? State::HasHint : State::NoHint;
    }
    Platform::Engine::RectTransform* ViewRectTransform() const { return viewRectTransform_; }

    std::int32_t hintCount = 0;   // the count it shows in HasHint
    State state = State::NoHint;

private:
    Platform::Engine::RectTransform* viewRectTransform_;
};

}  // namespace Game
