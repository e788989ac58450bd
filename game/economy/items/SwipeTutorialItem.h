#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the tutorial level's swipe tutorial is done; the tutorial level sets it back to 0
// whenever it starts, so the swipe tutorial plays on every run of it.
class SwipeTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SwipeTutorial"; }
};

}  // namespace Game
