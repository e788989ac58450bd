// Stand-in: keeps the player's profile: avatar, name, statistics and the profile page's rules (comes with the profile)
#pragma once

#include <cstdint>

namespace Game {

// Stand-in of the profile service, as far as the menu uses it: the avatar icon index from the
// persisted profile data (a plain settable value here, 0 at first) and whether the profile page is
// open to the player (false here). The profile's data, its saving and its popup come with the
// profile.
class ProfileService final {
public:
    std::int32_t IconIndex = 0;
    bool IsActiveAndConditionsMet = false;
};

}  // namespace Game
