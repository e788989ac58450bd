#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Extra words found in the player's life; never goes down.
class TotalFoundExtraWordsNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "TotalFoundExtraWordsNumber"; }
};

}  // namespace Game
