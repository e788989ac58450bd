#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the hint tutorial is done.
class HintTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "HintTutorial"; }
};

}  // namespace Game
