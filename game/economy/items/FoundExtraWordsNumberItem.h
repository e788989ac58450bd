#pragma once

#include <string>

#include "framework/inventory/ConsumableItem.h"

namespace Game {

// Extra words found toward the next extra-words reward.
class FoundExtraWordsNumberItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    std::string key() const override { return "FoundExtraWordsNumber"; }
};

}  // namespace Game
