#pragma once

#include <vector>

#include "game/events/ExploreContentItem.h"

namespace Game {

// The explore gallery's configuration asset (held by the project context's template): one item per
// chapter, in chapter order.
struct ExploreConfig {
    std::vector<ExploreContentItem> exploreItems;
};

}  // namespace Game
