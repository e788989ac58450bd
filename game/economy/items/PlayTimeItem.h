#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The player's total play time in whole seconds, added at every level end.
class PlayTimeItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "PlayTimeItem"; }
};

}  // namespace Game
