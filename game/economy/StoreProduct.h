#pragma once

#include <string>

#include "game/economy/BaseProduct.h"

namespace Game {

// A product sold by the store: its store id and its default price in US dollars (handed to the
// purchase facade as both its dollar price and its price).
struct StoreProduct : BaseProduct {
    std::string ProductId;
    float Price = 0;
};

}  // namespace Game
