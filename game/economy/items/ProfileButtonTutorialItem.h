#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the profile button's tutorial is done.
class ProfileButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ProfileButtonTutorial"; }
};

}  // namespace Game
