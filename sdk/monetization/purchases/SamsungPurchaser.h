#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/SecondStoreClient.h"
#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP::Internal::Samsung {

// The purchaser of the second store, through that store's purchase SDK. Start-up asks for the owned
// items and the product details; the details decide between started and failed. A bought
// subscription the store does not list as owned is revoked, but only once both answers came and the
// owned list came without error: otherwise that run revokes nothing. There is no restore. Price
// texts carry each product's own currency, in the invariant culture. Main thread.
class SamsungPurchaser final : public BasePurchaserController {
public:
    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string& productId, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string& productId) override;
    void RestorePurchases(const RestoreCallback& callback) override;
    std::string GetProductPriceString(const std::string& productId) override;
    float GetProductPrice(const std::string& productId) override;
    bool IsProductPurchased(const std::string& productId) override;
    std::vector<std::string> GetPurchasedProducts() override;

    // The SDK's answers.
    void OnGetOwnedList(const Platform::Services::SecondStoreOwnedList& list);
    void OnProductsDetails(const Platform::Services::SecondStoreProductsDetails& list);
    void OnPurchaseFinished(const Platform::Services::SecondStorePurchaseAnswer& info);
    void OnInitialized(const std::vector<Platform::Services::SecondStoreProduct>& list);
    void OnInitializeFailed(const Platform::Services::SecondStoreError& error);
    void CheckSubscriptions();

private:
    // Runs the subscription check once both start-up answers are in.
    void CheckSubscriptionsWhenReady();

    std::map<std::string, Platform::Services::SecondStoreProduct, std::less<>> _availableProducts;
    std::set<std::string, std::less<>> _ownedProductIds;
    bool _ownedListArrived = false;
    bool _ownedListReadable = false;
    bool _detailsArrived = false;
    bool _subscriptionsChecked = false;
};

}  // namespace Lanmere::Corvane::IAP::Internal::Samsung
