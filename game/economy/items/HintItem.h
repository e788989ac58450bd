#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Hints the player holds.
class HintItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "Hint"; }
};

}  // namespace Game
