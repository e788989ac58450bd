#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the vase-repair button's tutorial is done.
class KintsugiButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "KintsugiButtonTutorial"; }
};

}  // namespace Game
