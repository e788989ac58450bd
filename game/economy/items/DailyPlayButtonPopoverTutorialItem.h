#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the daily play button's popover tutorial is done.
class DailyPlayButtonPopoverTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyPlayButtonPopoverTutorial"; }
};

}  // namespace Game
