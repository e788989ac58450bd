#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The most levels the player completed in one session.
class HighestLevelCompletedInSingleSessionNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "HighestLevelCompletedInSingleSession"; }
};

}  // namespace Game
