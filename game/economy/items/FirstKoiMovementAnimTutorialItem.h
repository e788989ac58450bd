#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Above 0 once the first koi movement animation is done.
class FirstKoiMovementAnimTutorialItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "FirstKoiMovementAnimTutorialItem"; }
};

}  // namespace Game
