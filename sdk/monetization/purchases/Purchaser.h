#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP {

// The game's only way into purchases: registering the products (Init), buying, restoring, prices,
// ownership and the purchase history. Behind it stands one purchaser, chosen at the first use from
// the build's store, the purchaser modules the build carries and the player's country, and kept for
// the process: the regional payment purchaser on PlayStore and Xiaomi builds with the provider's
// shop credentials set and a player in Russia, else the subscription-service purchaser when the build
// carries one, else the store purchaser (AppStore alike); Amazon gets only the subscription-service
// purchaser; Samsung the second-store purchaser; any other store, a purchaser the build lacks, or a
// build that sells nothing gets PurchaserPlaceholder.
//
// The facade also keeps the initialise listeners that the store purchasers call when their store is
// ready: the ordinary ones (emptied at every scene unload), then the persistent ones, each through
// SafeInvoke; calling them does not remove them. Main thread only.
class Purchaser {
public:
    using Action = Listener<void()>;

    // The purchasers by class name, each found in its module.
    static constexpr std::string_view REGIONAL_PURCHASER = "Lanmere.Corvane.IAP.YooKassaPurchaser, Corvane.IAP.Core";
    static constexpr std::string_view STORE_PURCHASER =
        "Lanmere.Corvane.IAP.Internal.Store.MainPurchaser, Corvane.IAP.Store.Core";
    static constexpr std::string_view SUBSCRIPTION_SERVICE_PURCHASER =
        "Lanmere.Corvane.IAP.Internal.RevenueCat.RevenueCatPurchaser, Corvane.IAP.RevenueCat.Core";
    static constexpr std::string_view SECOND_STORE_PURCHASER =
        "Lanmere.Corvane.IAP.Internal.Samsung.SamsungPurchaser, Corvane.IAP.Samsung.Core";

    Purchaser() = delete;

    static bool Initialized();
    static std::string Currency();
    static void Init(const std::vector<LanmereProduct>& products);
    static void AddInitializeListener(const Action& action);
    static void RemoveInitializeListener(const Action& action);
    static void AddPersistentInitializeListener(const Action& action);
    static void RemovePersistentInitializeListener(const Action& action);
    static void BuyProduct(const std::string& productId,
                           const BasePurchaserController::ExtraCallback& extraCallback = {});
    // Forgets the buy callbacks bound to the receiver (call it from the receiver's destructor);
    // nothing when no purchaser has been made.
    static void RemoveCallbacksOf(const void* receiver);
    static void RestorePurchases(const BasePurchaserController::RestoreCallback& callback);
    static bool IsProductAvailable(const std::string& productId);
    static std::string GetProductPriceString(const std::string& productId);
    static float GetProductPrice(const std::string& productId);
    static bool FreeTrialAvailable(const std::string& productId);
    static int GetPurchaseCount();
    static bool IsSubscribed();
    static std::vector<PurchaseData> GetLastPurchases(int count);
    static std::vector<PurchaseData> GetLastPurchases(Platform::DateTime start, Platform::DateTime end);
    static std::vector<PurchaseData> GetLastPurchases(Platform::TimeSpan timeSpan);
    static std::vector<PurchaseData> GetLastPurchases(Platform::DateTime start);
    static bool IsProductPurchased(const std::string& productId);
    static std::vector<std::string> GetPurchasedProducts();

    // The store purchasers: the store connection is ready.
    static void InvokeInitializeListeners();

    // The chosen purchaser, made at the first call.
    static BasePurchaserController& Instance();
    // The class the choice gives (one of the names above), or empty for none.
    static std::string ChoosePurchaser();
    // Whether the build carries the class (by its qualified name).
    static bool IsPresent(std::string_view qualifiedName);

    // Test fixtures.
    static void SetInstanceForTests(std::unique_ptr<BasePurchaserController> instance);
    // Records a bought subscription, or forgets them all.
    static void SetSubscribedForTests(bool subscribed);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::IAP
