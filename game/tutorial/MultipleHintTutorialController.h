// Stand-in: runs the multiple-hint booster's tutorial on the MultipleHintButtonView (comes with the tutorials)
#pragma once

namespace Game {

class MultipleHintButtonView;

// Stand-in of the multiple-hint booster's tutorial's controller: it keeps the button view it was constructed with; when the
// tutorial plays and what it does come with the tutorials.
class MultipleHintTutorialController {
public:
    explicit MultipleHintTutorialController(MultipleHintButtonView* view) : _view(view) {}

    MultipleHintButtonView* View() const { return _view; }

private:
    MultipleHintButtonView* const _view;
};

}  // namespace Game
