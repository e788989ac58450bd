#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the fish collection's popover tutorial (stored under the selection button's key) is done.
class FishCollectionPopoverTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SelectionButtonPopoverTutorial"; }
};

}  // namespace Game
