// Stand-in: runs the extra-word tutorial on the extra-words view (comes with the tutorials)
#pragma once

namespace Game {

class IconButtonView;

// Stand-in of the extra-word tutorial's controller: it keeps the button view it was constructed with; when the
// tutorial plays and what it does come with the tutorials.
class ExtraWordTutorialController {
public:
    explicit ExtraWordTutorialController(IconButtonView* view) : _view(view) {}

    IconButtonView* View() const { return _view; }

private:
    IconButtonView* const _view;
};

}  // namespace Game
