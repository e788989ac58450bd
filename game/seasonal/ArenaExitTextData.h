#pragma once

#include <string>
#include <utility>

namespace Game {

// The arena exit popup's texts: the title, the description and the badge's "ended" line.
struct ArenaExitTextData {
    std::string TitleText;
    std::string DescriptionText;
    std::string RemainingTimeText;

    ArenaExitTextData() = default;
    ArenaExitTextData(std::string titleText, std::string descriptionText, std::string remainingTimeText)
        : TitleText(std::move(titleText)), DescriptionText(std::move(descriptionText)),
          RemainingTimeText(std::move(remainingTimeText)) {}
};

}  // namespace Game
