#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the daily-quest button's tutorial is done.
class DailyQuestButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "DailyQuestButtonTutorial"; }
};

}  // namespace Game
