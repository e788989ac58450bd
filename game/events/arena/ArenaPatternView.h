// Stand-in: draws the arena's background pattern (comes with the arena)
#pragma once

namespace Game {

// Stand-in of the arena's background pattern, as far as the end-of-level screen uses it: resetting
// its scale and position and hiding it is only counted here. The pattern's picture comes with the
// arena mode.
class ArenaPatternView {
public:
    void ResetNirvanaPatternMaterial() { ++resets; }

    int resets = 0;
};

}  // namespace Game
