#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The player's current normal level number (0 is the tutorial level).
class LevelNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "LevelNumber"; }
};

}  // namespace Game
