#pragma once

#include <cstdint>
#include <string>

#include "sdk/monetization/purchases/PurchaseTypes.h"

namespace Game {

// What one purchase of a product grants and the callback that grants it; buying and registering
// are the purchase facade's. Plain record, owned by whoever built it.
struct BaseProduct {
    using PurchaseCallback = Lanmere::Corvane::IAP::LanmereProduct::PlainCallback;

    virtual ~BaseProduct() = default;

    Lanmere::Corvane::IAP::ProductType ProductType = Lanmere::Corvane::IAP::ProductType::Consumable;
    std::int32_t ProductAmount = 0;  // coins, or 1 for the no-ads and offer products
    PurchaseCallback OnPurchase;     // run when the store reports the purchase complete
    std::string PromotionalText;     // a text key, or empty
};

}  // namespace Game
