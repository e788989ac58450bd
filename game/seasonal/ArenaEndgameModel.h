#pragma once

#include <functional>
#include <string>

namespace Game {

// What the arena's end screen shows and calls: its title, the tap-to-skip line and what runs when
// its animation has played to its middle (the way to the menu).
struct ArenaEndgameModel {
    std::function<void()> onAnimationComplete;
    std::string titleText;
    std::string tapToSkipText;
};

}  // namespace Game
