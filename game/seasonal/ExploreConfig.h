#pragma once

#include <string>
#include <vector>

#include "game/seasonal/ExploreContentItem.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Platform::Engine { class Resources; }

namespace Game {

// The explore gallery's configuration asset (held by the project context's template): one item per
// portal, the intro first, then every set in order, the nirvana portal last; packaged as
// "Presentation/ExploreConfig" (written by the content tool).
struct ExploreConfig {
    static constexpr const char* RESOURCE_PATH = "Presentation/ExploreConfig";
    static constexpr const char* LOG_TAG = "ExploreConfig";

    std::vector<ExploreContentItem> exploreItems;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("exploreItems", exploreItems);
    }

    // The packaged configuration; an absent or unreadable one is logged and gives no items.
    static ExploreConfig Load(const Platform::Engine::Resources& resources);
    static ExploreConfig FromJson(const std::string& text);
};

}  // namespace Game
