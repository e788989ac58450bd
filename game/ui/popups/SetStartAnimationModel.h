#pragma once

#include <functional>
#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// What the set-start view shows and whom it tells when its animation has ended: the set's location
// name and slogan (localised), whether this is the game's first set (the logo shows) and whether
// the alternative slogan is used, and the colours of each part.
struct SetStartAnimationModel {
    std::string Location;
    std::string Description;
    std::function<void()> OnAnimationComplete;
    bool IsFirstSet = false;
    bool IsAlternativeSlogan = false;
    Platform::Engine::Color locationTextColor;
    Platform::Engine::Color descriptionTextColor;
    Platform::Engine::Color logoColor;
    Platform::Engine::Color tapToSkipTextColor;
    Platform::Engine::Color bottomShadowColor;
};

}  // namespace Game
