#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the coin holder's popover tutorial is done.
class CoinHolderPopoverTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "CoinHolderPopoverTutorial"; }
};

}  // namespace Game
