#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"
#include "sdk/analytics/AnalyticsTypes.h"

namespace Lanmere::Corvane::GameData {

// The kind of a revenue addition.
enum class RevenueType : std::int32_t { Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, IAP = 10 };

// The player's lifetime revenue in US dollars: advertising revenue per ad kind (banner,
// interstitial, rewarded) and purchase revenue, each raw and in two forms equalized by today's
// factor (the configuration's day-0 and day-3 factor lists, indexed by the days since first open).
// Every total is kept in the preference store under "CRV.AdRevenue." + kind + calculation type and
// "CRV.TotalMoneySpent" + calculation type, and updated at every addition. Crossing a configured
// level raises "Revenue_Reached_<cents>" (and the recurring, rewarded and equalized milestones) to
// the analytics, social and attribution services; a new user's first purchase raises
// "time_to_first_purchase" once. Listeners hear every addition. Process-wide, main thread only.
class RevenueTracker {
public:
    using RevenueChangedListener = Platform::Listener<void(RevenueType, float, float)>;
    using RevenueAddedListener = Platform::Listener<void(RevenueType, float)>;

    static constexpr std::string_view DEFAULT_REVENUE_TYPE = "";
    static constexpr std::string_view EQUALIZED_ZEROTH_DAY_REVENUE_TYPE = "_Eq0";
    static constexpr std::string_view EQUALIZED_THIRD_DAY_REVENUE_TYPE = "_Eq3";
    static constexpr std::string_view AD_REVENUE_PREFIX = "CRV.AdRevenue.";
    static constexpr std::string_view TOTAL_MONEY_SPENT_KEY = "CRV.TotalMoneySpent";
    static constexpr std::string_view FIRST_PURCHASE_ELIGIBILITY_KEY = "CRV.FirstPurchaseEligibility";

    RevenueTracker() = delete;

    // Start-up step: a new user becomes eligible for the first-purchase event.
    static void Init();

    // One impression with its eCPM (US dollars per thousand); a negative eCPM is ignored. Only
    // Banner, Inter and Rewarded count in the totals.
    static void AddAdRevenue(float ecpm, AdType adType);
    // One completed purchase at its US-dollar price.
    static void AddIAPRevenue(float revenue);

    static void AddRevenueChangedListener(const RevenueChangedListener& listener);
    static void RemoveRevenueChangedListener(const RevenueChangedListener& listener);
    static void AddRevenueAddedListener(const RevenueAddedListener& listener);
    static void RemoveRevenueAddedListener(const RevenueAddedListener& listener);

    static float GetTotalRevenue();
    static float GetTotalAdRevenue();
    static float GetTotalPurchased();
    static float GetBannerRevenue();
    static float GetInterRevenue();
    static float GetRewardedRevenue();
    static float GetTotalRevenueZerothDayEqualized();
    static float GetTotalRevenueThirdDayEqualized();

    // The stored totals of a calculation type ("", "_Eq0", "_Eq3"); 0 when absent.
    static float GetBannerRevenueRecorded(std::string_view calcType);
    static float GetInterRevenueRecorded(std::string_view calcType);
    static float GetRewardedRevenueRecorded(std::string_view calcType);
    static float GetTotalPurchasedRecorded(std::string_view calcType);

    static float GetZerothDayEqualizedRevenue(float revenue);
    static float GetThirdDayEqualizedRevenue(float revenue);

    static bool IsFirstPurchase();
    static bool GetFirstPurchaseEligibility();
    static void SetFirstPurchaseEligibility(bool value);

    static std::string GetServiceLog();

    // "Revenue_Reached_" and friends write a level as its cents: L × 100 in single precision,
    // rounded to the nearest integer, ties to even.
    static std::string CentsText(float level);

    // Test fixtures: forgets the totals in memory and the listeners (the stored keys stay).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
