#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// The index of the chosen music theme.
class MusicThemeItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "MusicTheme"; }
};

}  // namespace Game
