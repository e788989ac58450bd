#pragma once

#include <string>
#include <vector>

#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP {

// The purchaser of a build that sells nothing or has no purchaser for its store: it never starts, so
// every purchase fails with NotInitialized (-10); prices read "Not Available" and 0, nothing is owned,
// and a restore never answers. Main thread.
class PurchaserPlaceholder final : public BasePurchaserController {
public:
    void InitInternal() override {}
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string&, const ExtraCallback&) override {}
    bool IsProductAvailableInternal(const std::string&) override { return false; }
    void RestorePurchases(const RestoreCallback&) override {}
    std::string GetProductPriceString(const std::string&) override { return "Not Available"; }
    float GetProductPrice(const std::string&) override { return 0; }
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }
};

}  // namespace Lanmere::Corvane::IAP
