#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Temple stones, the mini-game's entry currency.
class TempleStoneItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "TempleStone"; }
};

}  // namespace Game
