#pragma once

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/purchases/BaseMainPurchaser.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

// The store purchaser's platform part where the platform has no store module: nothing to restore,
// and no subscription ever expires. Main thread.
class MainPurchaserPlaceholder final : public BaseMainPurchaser {
public:
    void RestorePurchases(const BasePurchaserController::RestoreCallback& callback) override {
        if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
    }
    bool CheckSubscriptions(const Registry&, const std::vector<std::string>&, std::set<std::string>&,
                            std::vector<std::string>& newExpired, std::set<std::string>& freeTrialUsed,
                            std::map<std::string, int, std::less<>>& purchaseCounts) override {
        newExpired.clear();
        freeTrialUsed.clear();
        purchaseCounts.clear();
        return true;
    }
};

}  // namespace Lanmere::Corvane::IAP::Internal::Store
