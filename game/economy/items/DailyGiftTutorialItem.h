#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the daily gift tutorial is done.
class DailyGiftTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyGiftTutorial"; }
};

}  // namespace Game
