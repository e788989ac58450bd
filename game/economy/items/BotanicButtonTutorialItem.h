#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the botanic button's tutorial is done.
class BotanicButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "BotanicButtonTutorial"; }
};

}  // namespace Game
