#include "sdk/monetization/purchases/MainPurchaserAndroid.h"

#include <algorithm>

#include "platform/services/StorePurchasing.h"
#include "sdk/core/logging/Log.h"
#include "sdk/monetization/purchases/LoadingIndicator.h"
#include "sdk/monetization/purchases/MainPurchaser.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

void MainPurchaserAndroid::RestorePurchases(const BasePurchaserController::RestoreCallback& callback) {
    Core::Log::Info("IAP", "Started restoring purchases");
    Platform::Services::IExtensionProvider* extensions = Controller != nullptr ? Controller->StoreExtensionProvider : nullptr;
    if (extensions == nullptr) {
        if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NoConnection);
        return;
    }
    LoadingIndicator::ShowLoadingBlocker();
    extensions->RestoreTransactions([callback](bool success, const std::string& reason) {
        Core::Log::Info("IAP", "Purchase restoration result: " + reason);
        LoadingIndicator::HideLoadingBlocker();
        if (!callback.IsEmpty()) {
            Tools::Internal::SafeInvoke(callback, success ? RestorePurchasesResult::Succeeded
                                                          : RestorePurchasesResult::NothingToRestore);
        }
    });
}

bool MainPurchaserAndroid::CheckSubscriptions(const Registry& registry, const std::vector<std::string>& subscriptions,
                                              std::set<std::string>& expired, std::vector<std::string>& newExpired,
                                              std::set<std::string>& freeTrialUsed,
                                              std::map<std::string, int, std::less<>>& purchaseCounts) {
    newExpired.clear();
    freeTrialUsed.clear();
    purchaseCounts.clear();
    const Platform::Services::IStoreController* store = Controller != nullptr ? Controller->StoreController : nullptr;
    if (store == nullptr) return true;
    for (const Platform::Services::ListedProduct& product : store->all()) {
        if (registry.find(product.id) == registry.end() ||
            product.type != Platform::Services::StoreProductType::Subscription) {
            continue;
        }
        const bool bought = std::find(subscriptions.begin(), subscriptions.end(), product.id) != subscriptions.end();
        if (bought && !product.hasReceipt()) {
            newExpired.push_back(product.id);
            expired.insert(product.id);
        }
        if (expired.count(product.id) != 0) freeTrialUsed.insert(product.id);
    }
    return true;
}

}  // namespace Lanmere::Corvane::IAP::Internal::Store
