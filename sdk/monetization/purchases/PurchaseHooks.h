#pragma once

namespace Lanmere::Corvane::IAP {

// What the purchase layer tells the services that hear of a completed purchase without including
// them: its US-dollar price to the revenue tracker above (GameData::RevenueTracker::AddIAPRevenue),
// and the purchase itself to the ad-avoidance penalty, whose skin a purchase removes
// (Tools::PenaltyManager::RegisterInAppPurchase). Filled in once, when the SDK's types are
// registered (Lanmere::Corvane::RegisterTypes); an unfilled slot is not called. Main thread.
class PurchaseHooks {
public:
    PurchaseHooks() = delete;

    static inline void (*AddIAPRevenue)(float usdRevenue) = nullptr;
    static inline void (*RegisterInAppPurchase)() = nullptr;
};

}  // namespace Lanmere::Corvane::IAP
