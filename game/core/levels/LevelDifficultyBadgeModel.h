#pragma once

#include <string>

namespace Game {

// Tells a play button whether to show the hard-level badge and with which text.
struct LevelDifficultyBadgeModel {
    bool IsActive = false;
    std::string DifficultyText;
};

}  // namespace Game
