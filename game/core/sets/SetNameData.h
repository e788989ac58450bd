#pragma once

#include <string>
#include <utility>

namespace Game {

// The text keys of a set's name and slogan, as the set-start popup and the loader show them.
struct SetNameData {
    std::string SetNameTextKey;
    std::string SetDescriptionTextKey;

    SetNameData(std::string setNameTextKey, std::string setDescriptionTextKey)
        : SetNameTextKey(std::move(setNameTextKey)), SetDescriptionTextKey(std::move(setDescriptionTextKey)) {}
};

}  // namespace Game
