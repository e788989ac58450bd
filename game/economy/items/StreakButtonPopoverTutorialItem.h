#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the streak button's popover tutorial is done.
class StreakButtonPopoverTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "StreakButtonPopoverTutorial"; }
};

}  // namespace Game
