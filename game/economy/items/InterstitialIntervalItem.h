#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The levels finished since the last interstitial; reset when one is shown.
class InterstitialIntervalItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "InterstitialInterval"; }
};

}  // namespace Game
