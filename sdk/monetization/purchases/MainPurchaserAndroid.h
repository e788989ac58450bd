#pragma once

#include "sdk/monetization/purchases/BaseMainPurchaser.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

// The store purchaser's Android part: restores through the store's restore extension (the blocker
// shows meanwhile; the restored purchases themselves arrive as ordinary processed purchases), and
// takes a bought subscription the store lists without a receipt as expired. Main thread.
class MainPurchaserAndroid final : public BaseMainPurchaser {
public:
    void RestorePurchases(const BasePurchaserController::RestoreCallback& callback) override;
    bool CheckSubscriptions(const Registry& registry, const std::vector<std::string>& subscriptions,
                            std::set<std::string>& expired, std::vector<std::string>& newExpired,
                            std::set<std::string>& freeTrialUsed,
                            std::map<std::string, int, std::less<>>& purchaseCounts) override;
};

}  // namespace Lanmere::Corvane::IAP::Internal::Store
