#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The profile page is available when open and the level number is at least the minimum. Read from
// "profile_page_parameters".
struct ProfilePageParameters {
    bool isOpen = false;
    std::int32_t minLevel = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isOpen", isOpen, Lanmere::Corvane::Tools::JsonAlias("IsOpen"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
    }
};

}  // namespace Game
