#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The player's profile as it is stored, whole, under "ProfileData" of the persistent-data domain
// "Default": the chosen name, the avatar (0 to 8) and whether the profile introduction was completed.
struct ProfileData {
    std::string Username;            // as the player typed or saved it
    std::int32_t IconIndex = 0;      // the avatar, its palette, picture and sound
    bool HasIntroFinished = false;   // name and avatar were chosen in the introduction

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Username", Username);
        v("IconIndex", IconIndex);
        v("HasIntroFinished", HasIntroFinished);
    }
};

}  // namespace Game
