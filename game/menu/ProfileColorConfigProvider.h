// Stand-in: gives the avatar palettes of the profile: colours and icon of the current one (comes with the main menu)
#pragma once

#include <memory>

namespace Platform::Engine {
class Sprite;
}

namespace Game {

// Stand-in of the profile's avatar palette provider: the current palette's icon is whatever was set
// in `currentIcon` (none at first); each ask is counted in `iconAsks`.
class ProfileColorConfigProvider {
public:
    std::shared_ptr<Platform::Engine::Sprite> GetCurrentIcon() {
        ++iconAsks;
        return currentIcon;
    }

    std::shared_ptr<Platform::Engine::Sprite> currentIcon;
    int iconAsks = 0;
};

}  // namespace Game
