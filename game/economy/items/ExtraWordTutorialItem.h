#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the extra-word tutorial is done.
class ExtraWordTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ExtraWordTutorial"; }
};

}  // namespace Game
