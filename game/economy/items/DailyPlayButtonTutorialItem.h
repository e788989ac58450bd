#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the daily play button's tutorial is done.
class DailyPlayButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyPlayButtonTutorial"; }
};

}  // namespace Game
