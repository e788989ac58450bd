/*
 * Names the key that coins are stored under; changing it would orphan saved coins.
 */
#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The player's coins.
class CoinItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SoviCoin"; }
};

}  // namespace Game
