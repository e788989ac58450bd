#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Daily cards waiting to be claimed.
class MetaCardClaimItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MetaCardClaimItem"; }
};

}  // namespace Game
