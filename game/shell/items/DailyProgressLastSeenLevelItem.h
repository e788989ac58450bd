#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The sum of level number and arena level number that the daily-quest progress display last showed.
class DailyProgressLastSeenLevelItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyProgressLastSeenLevel"; }
};

}  // namespace Game
