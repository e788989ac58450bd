#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the profile button's popover tutorial is done.
class ProfileButtonPopoverTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ProfileButtonPopoverTutorial"; }
};

}  // namespace Game
