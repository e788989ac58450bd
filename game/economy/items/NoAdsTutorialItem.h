#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the no-ads tutorial is done.
class NoAdsTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "NoAdsTutorial"; }
};

}  // namespace Game
