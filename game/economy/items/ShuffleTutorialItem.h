#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the shuffle tutorial is done.
class ShuffleTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ShuffleTutorial"; }
};

}  // namespace Game
