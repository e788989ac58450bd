#pragma once

#include <cstdint>
#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The player's current chapter set; the first set when nothing is stored.
class SetNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SetNumber"; }
    std::int32_t defaultAmount() const override { return 1; }
};

}  // namespace Game
