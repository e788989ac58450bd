#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

class MainPurchaser;

// What differs per platform in the store purchaser: restoring purchases and checking which bought
// subscriptions the store no longer reports. Found at run time through the store purchaser's
// assembly locator (MainPurchaserAndroid, MainPurchaserPlaceholder). Main thread.
class BaseMainPurchaser {
public:
    using Registry = std::map<std::string, LanmereProduct, std::less<>>;

    virtual ~BaseMainPurchaser() = default;

    // The owning store purchaser, set when the platform part is made.
    MainPurchaser* Controller = nullptr;

    virtual void RestorePurchases(const BasePurchaserController::RestoreCallback& callback) = 0;
    // Gives the ids that expired now (also added to `expired`), the subscriptions whose free trial is
    // used and the known purchase counts; false when the check could not be made.
    virtual bool CheckSubscriptions(const Registry& registry, const std::vector<std::string>& subscriptions,
                                    std::set<std::string>& expired, std::vector<std::string>& newExpired,
                                    std::set<std::string>& freeTrialUsed,
                                    std::map<std::string, int, std::less<>>& purchaseCounts) = 0;
};

}  // namespace Lanmere::Corvane::IAP::Internal::Store
