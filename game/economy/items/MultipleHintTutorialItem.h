#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the multiple-hint tutorial is done.
class MultipleHintTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MultipleHintTutorial"; }
};

}  // namespace Game
