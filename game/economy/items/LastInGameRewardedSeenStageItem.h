#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The daily stage at which the in-game rewarded button was last seen.
class LastInGameRewardedSeenStageItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "LastInGameRewardedSeenStageItem"; }
};

}  // namespace Game
