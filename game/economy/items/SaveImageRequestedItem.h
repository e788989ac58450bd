#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Image saves requested in the serenity view.
class SaveImageRequestedItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "SaveImageRequestedSerenity"; }
};

}  // namespace Game
