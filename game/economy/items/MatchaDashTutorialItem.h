#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the dash event's tutorial is done.
class MatchaDashTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MatchaDashTutorial"; }
};

}  // namespace Game
