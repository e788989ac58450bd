#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Board words found in the player's life.
class TotalFoundWordsNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "TotalFoundWordsNumber"; }
};

}  // namespace Game
