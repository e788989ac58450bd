#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Multiple hints the player holds.
class MultipleHintItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MultipleHint"; }
};

}  // namespace Game
