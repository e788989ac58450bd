#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The set number for which the explore badge was last acknowledged.
class ExploreSetBadgeShowItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ExploreBadgeSetNumber"; }
};

}  // namespace Game
