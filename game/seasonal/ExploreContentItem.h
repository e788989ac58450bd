#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"
#include "platform/engine/math/Color.h"

namespace Game {

// One portal of the explore gallery (the intro, a set, or the nirvana last): the text key of its
// location ("Header,Title"), its header text key, its four colours, the name of its low-resolution
// picture (the full background's name with "lowres" in it) and the level at which the set starts.
struct ExploreContentItem {
    std::string location{};                                // text key: header and title, comma-separated
    std::string header{};                                  // text key of the header
    Platform::Engine::Color bgColor{};                       // the gallery's background behind this portal
    Platform::Engine::Color darkPrimary{};                   // titles, dots, buttons
    Platform::Engine::Color darkHighContrastPrimary{};       // header and locked text
    Platform::Engine::Color LightMediumContrastPrimary{};    // panels and the enter button's text
    std::string lowResImage{};                              // the low-resolution background's name
    std::int32_t levelStartIndex = 0;                      // the level at which the set starts

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("location", location);
        v("header", header);
        v("bgColor", bgColor);
        v("darkPrimary", darkPrimary);
        v("darkHighContrastPrimary", darkHighContrastPrimary);
        v("LightMediumContrastPrimary", LightMediumContrastPrimary);
        v("lowResImage", lowResImage);
        v("levelStartIndex", levelStartIndex);
    }
};

}  // namespace Game
