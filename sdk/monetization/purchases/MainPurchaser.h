#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/StorePurchasing.h"
#include "sdk/monetization/purchases/BaseMainPurchaser.h"
#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

// The purchaser of the platform's own store, through the store's in-app purchase package, whose
// store listener it is. Start-up waits for connectivity, starts the platform's online services
// (their completion comes back through the main-thread queue), then the package with every
// registered product; once the store is ready it takes the store's currency and prices, checks the
// bought subscriptions 0.1 s later and runs the facade's initialise listeners. What differs per
// platform (restore, the subscription check) lives in the platform part (BaseMainPurchaser).
//
// Prices that the store cannot give read as sentinels: -0.04 (the store has no details of the
// product), -0.03 (the store does not offer it), -0.02 (the game did not register it). Price texts
// have two decimals in the current culture, a space and the currency. Main thread.
class MainPurchaser final : public BasePurchaserController, public Platform::Services::IStoreListener {
public:
    MainPurchaser() = default;
    ~MainPurchaser() override;

    Platform::Services::IStoreController* StoreController = nullptr;
    Platform::Services::IExtensionProvider* StoreExtensionProvider = nullptr;

    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>& ids) override;
    void BuyProductInternal(const std::string& productId, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string& productId) override;
    void RestorePurchases(const RestoreCallback& callback) override;
    std::string GetProductPriceString(const std::string& productId) override;
    float GetProductPrice(const std::string& productId) override;
    bool IsProductPurchased(const std::string& productId) override;
    std::vector<std::string> GetPurchasedProducts() override;

    // The package's store listener.
    void OnInitialized(Platform::Services::IStoreController& controller,
                       Platform::Services::IExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::Services::InitializationFailureReason error) override;
    void OnInitializeFailed(Platform::Services::InitializationFailureReason error, std::string_view message) override;
    Platform::Services::PurchaseProcessingResult ProcessPurchase(const Platform::Services::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Platform::Services::ListedProduct& product, std::string_view reason) override;
    void OnPurchaseFailed(const Platform::Services::ListedProduct& product,
                          const Platform::Services::PurchaseFailureDescription& failureDescription) override;
    using BasePurchaserController::OnPurchaseFailed;

    void CheckSubscriptions();
    // The platform part, made at the first use.
    BaseMainPurchaser& PlatformPart();

private:
    void StartOnlineServices();
    void StartStore();
    void OnConnectionStatusChanged(bool reachable);
    void SetPrice(LanmereProduct& product);

    std::unique_ptr<BaseMainPurchaser> _instance;
};

}  // namespace Lanmere::Corvane::IAP::Internal::Store
