#pragma once

#include <cstdint>
#include <string>

namespace Game {

// What the set-start step asks of the chapter sets: whether the player's level is the first of the
// current set, the player's set number, the current set's name and slogan keys (the slogan's with
// "Alternative" when that applies) and whether the alternative slogan is used. The set service
// implements it; the project context binds it.
class ISetStartSetSource {
public:
    virtual ~ISetStartSetSource() = default;
    virtual bool IsFirstLevelOfSet() const = 0;
    virtual std::int32_t GetSetNumberItem() const = 0;
    virtual std::string SetNameTextKey() const = 0;
    virtual std::string SetDescriptionTextKey() const = 0;
    virtual bool IsCurrentSetUsingAlternativeSlogan() const = 0;
};

}  // namespace Game
