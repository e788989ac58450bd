/*
 * Collects the catalogue's store products, converts each to the purchase facade's type and passes
 * the whole list to Purchaser::Init in a single call. BuildProducts only reads the catalogue and
 * can be called on its own; Initialize guards the registration.
 */
#include "game/economy/CorvaneIAPInit.h"

#include "framework/injection/Injector.h"
#include "game/economy/StoreItemService.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

void CorvaneIAPInit::Inject(Lanmere::Tandrel::Injector& in) {
    in(_storeItemService, false);
}

void CorvaneIAPInit::Initialize() {
    // A repeated call returns here, so the facade is not initialized twice. The flag is set only
    // once a catalogue is present, so a call without one doesn't use up the single registration.
    if (_initialized || _storeItemService == nullptr) return;
    _initialized = true;
    Lanmere::Corvane::IAP::Purchaser::Init(BuildProducts());
}

std::vector<Lanmere::Corvane::IAP::LanmereProduct> CorvaneIAPInit::BuildProducts() const {
    std::vector<Lanmere::Corvane::IAP::LanmereProduct> products;
    if (_storeItemService == nullptr) return products;
    for (const StoreProduct& pack : _storeItemService->offerProducts) products.push_back(CreateLanmereProduct(pack));
    for (const auto& pack : _storeItemService->firstTimeOfferProducts) {
        // An empty slot stands for a pack without a first-time version and must be skipped, since
        // an empty optional can't be dereferenced.
        if (pack.has_value()) products.push_back(CreateLanmereProduct(*pack));
    }
    products.push_back(CreateLanmereProduct(_storeItemService->noAdProduct));
    products.push_back(CreateLanmereProduct(_storeItemService->timedNoAdProduct));
    products.push_back(CreateLanmereProduct(_storeItemService->GetTimedOfferProduct()));
    return products;
}

Lanmere::Corvane::IAP::LanmereProduct CorvaneIAPInit::CreateLanmereProduct(const StoreProduct& product) {
    return Lanmere::Corvane::IAP::LanmereProduct(product.ProductId, product.ProductType, product.Price, product.OnPurchase);
}

}  // namespace Game
