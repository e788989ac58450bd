// Stand-in: shows the hint button's price and state, with its texts and effects (comes with the UI kit)
#pragma once

#include <cstdint>

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

// Stand-in of the hint button's controller, as far as the hint and idle-shine controllers use it:
// the coin price it shows, its state (the tutorial, a count of hints, or none), the button's
// rectangle, where a hint's flight starts, and the idle shine (counted). The button view, its texts and effects come with the UI kit. Registered in
// the game screen's button context; the rectangle belongs to the button's view and outlives it.
class HintButtonController {
public:
    enum class State { NoHint, HasHint, Tutorial };

    explicit HintButtonController(Platform::Engine::RectTransform* viewRectTransform = nullptr)
        : viewRectTransform_(viewRectTransform) {}

    void UpdateCoinPrice(std::int32_t newPrice) { coinPrice = newPrice; }
    void HintCountChanged(std::int32_t remainingHintCount, bool tutorialState) {
        hintCount = remainingHintCount;
        state = tutorialState ? State::Tutorial : remainingHintCount > 0 ? State::HasHint : State::NoHint;
    }
    Platform::Engine::RectTransform* ViewRectTransform() const { return viewRectTransform_; }
    // The idle shine; counted here until the view plays it.
    void PlayIdleAnimation() { ++idleAnimations; }

    std::int32_t coinPrice = 0;
    int idleAnimations = 0;       // idle shines asked for   // the price on the button
    std::int32_t hintCount = 0;   // the count it shows in HasHint
    State state = State::NoHint;

private:
    Platform::Engine::RectTransform* viewRectTransform_;
};

}  // namespace Game
