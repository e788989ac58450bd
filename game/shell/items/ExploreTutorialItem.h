#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the explore tutorial is done.
class ExploreTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ExploreTutorial"; }
};

}  // namespace Game
