#pragma once

namespace Game {

// The bonus-word tutorial's view as its view controller sees it.
class IBonusWordTutorialView {
public:
    virtual ~IBonusWordTutorialView() = default;
};

}  // namespace Game
