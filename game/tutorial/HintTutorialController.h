// Stand-in: runs the hint booster's tutorial on the HintButtonView (comes with the tutorials)
#pragma once

namespace Game {

class BaseHintButtonView;

// Stand-in of the hint booster's tutorial's controller: it keeps the button view it was constructed with; when the
// tutorial plays and what it does come with the tutorials.
class HintTutorialController {
public:
    explicit HintTutorialController(BaseHintButtonView* view) : _view(view) {}

    BaseHintButtonView* View() const { return _view; }

private:
    BaseHintButtonView* const _view;
};

}  // namespace Game
