#pragma once

#include <cstdint>

#include "game/economy/BaseProduct.h"
#include "game/shell/events/ItemType.h"

namespace Game {

// A product paid for with an in-game currency: its price in that currency and the kind of goods
// it grants.
struct InGameCurrencyProduct : BaseProduct {
    std::int32_t price = 0;
    std::int32_t currencyType = 0;
    ItemType itemType = ItemType::Hint;
};

}  // namespace Game
