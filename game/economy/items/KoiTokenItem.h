#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Koi tokens the player holds.
class KoiTokenItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "KoiToken"; }
};

}  // namespace Game
