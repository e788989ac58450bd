#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the set-start animation was seen.
class SetStartAnimationItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SetStartAnimation"; }
};

}  // namespace Game
