#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// What the extra-words popup shows: the words found, its two texts, the coins of the next reward
// and the line its word holder shows while it lists no word.
struct ExtraWordPopupModel {
    std::vector<std::string> extraWords;
    std::string headerText;
    std::string subTitleText;
    std::int32_t rewardAmount = 0;
    std::string emptyListText;
};

}  // namespace Game
