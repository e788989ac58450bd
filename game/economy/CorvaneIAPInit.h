#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "game/economy/StoreProduct.h"
#include "sdk/monetization/purchases/PurchaseTypes.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class StoreItemService;

// Registers the store catalogue's products with the purchase facade once: the coin packs 1 to 4,
// the first-time packs 2 to 4, lifetime and 30-day no-ads, then the timed offer's product (ten in
// all; the rewarded product is not sold by the store). An eager app-wide service; the catalogue it
// is injected with has been built by then. Main thread only.
class CorvaneIAPInit final : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;

    // The products in registration order.
    std::vector<Lanmere::Corvane::IAP::LanmereProduct> BuildProducts() const;
    // A facade product with the store product's id, type and price, completing with its OnPurchase.
    static Lanmere::Corvane::IAP::LanmereProduct CreateLanmereProduct(const StoreProduct& product);

    bool Initialized() const { return _initialized; }

private:
    StoreItemService* _storeItemService = nullptr;
    bool _initialized = false;
};

}  // namespace Game
