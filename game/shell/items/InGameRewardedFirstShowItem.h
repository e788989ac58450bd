#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// 1 once the first in-game rewarded reward has been granted.
class InGameRewardedFirstShowItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "InGameRewardedFirstShowItem"; }
};

}  // namespace Game
