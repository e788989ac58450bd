#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the mini-game button's tutorial is done.
class MiniGameButtonTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MiniGameButtonTutorial"; }
};

}  // namespace Game
