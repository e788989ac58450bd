#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// How often the in-game rewarded popup was opened.
class InGameRewardedPopupShownCountItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "InGameRewardedPopupShownCountItem"; }
};

}  // namespace Game
