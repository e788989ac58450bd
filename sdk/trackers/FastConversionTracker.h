#pragma once

#include <cstdint>
#include <string_view>

namespace Lanmere::Corvane::GameData {

// Early value signals, sent quickly. On every platform: "first_iap_completed" to the analytics,
// social and attribution services once the purchase total reaches the stored threshold (never with
// a threshold of 0). On iOS with the configuration's SKAN switch on, the attribution conversion
// value grows: by 1 when the progress reaches the stored level, by 2 at that first purchase and by
// 4 for every total-revenue level passed. Each threshold is copied from the configuration into the
// preference store at the first start and read from there afterwards; a listener is registered
// only while its goal is not reached and removes itself when it is. Process-wide, main thread only.
class FastConversionTracker {
public:
    static constexpr std::string_view PROGRESS_KEY = "CRV.SKAdNetworkProgress";
    static constexpr std::string_view TOTAL_REVENUE_KEY = "CRV.SKAdNetworkTotalRevenue";
    static constexpr std::string_view IAP_REVENUE_KEY = "CRV.SKAdNetworkIAPRevenue";
    static constexpr std::string_view CONVERSION_VALUE_KEY = "CRV.SKAdConversionValue";

    FastConversionTracker() = delete;

    // Start-up step: the progress and total-revenue tracking (iOS with SKAN on), then the purchase
    // tracking. An empty list of total-revenue levels means there is nothing to track there; the
    // purchase tracking still starts.
    static void Init();

    static std::int32_t GetConversionValue();
    static void SetConversionValue(std::int32_t value);

    // Test fixtures: unregisters the listeners and forgets the loaded thresholds.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
