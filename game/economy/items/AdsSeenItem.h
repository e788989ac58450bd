#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The ads the player has seen.
class AdsSeenItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "AdsSeen"; }
};

}  // namespace Game
