#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Grows by the session count each time the day's first-ad reward is granted.
class AdsSeenSessionItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "AdsSeenSession"; }
};

}  // namespace Game
