#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The player's word-accuracy segment.
class AccuracySegmentationItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "AccuracySegmentation"; }
};

}  // namespace Game
