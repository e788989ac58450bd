#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// A streak popup is due (1 or more); the streak popup resets it when it is built.
class ShowStreakPopupItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "ShowStreakPopup"; }
};

}  // namespace Game
