#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the bonus-word tutorial is done.
class BonusWordTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "BonusWordTutorial"; }
};

}  // namespace Game
