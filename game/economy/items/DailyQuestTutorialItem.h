#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the daily-quest tutorial is done.
class DailyQuestTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyQuestTutorial"; }
};

}  // namespace Game
