#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the first daily quest was completed.
class FirstQuestCompletedItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "FirstQuestCompletedItem"; }
};

}  // namespace Game
