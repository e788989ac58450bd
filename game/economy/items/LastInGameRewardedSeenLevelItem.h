#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The level at which the in-game rewarded button was last seen.
class LastInGameRewardedSeenLevelItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "LastInGameRewardedSeenLevelItem"; }
};

}  // namespace Game
