#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/monetization/ads/AdType.h"
#include "sdk/monetization/ads/BaseAdManager.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Platform::Services {
struct MediationCallback;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The ad manager of the primary mediation SDK, which the ad facade makes by name when a rule names
// "max". It starts the SDK (consent, key, mute, the SDK-wide parameters, admin debugging) and the
// header-bidding add-on, makes the three controllers on demand, opens the SDK's test panel, reports
// every paid impression ("Ad_Revenue", the standard ad-impression event, the social SDK, the
// attribution service) and records the SDK's waterfall A/B tests once per new test name. Every call
// into the SDK goes through its interpreter; the SDK's callbacks are subscribed from its callback
// lists, which it delivers on the main thread. Main thread.
class MaxAdManager final : public BaseAdManager {
public:
    static constexpr std::string_view PRICE_FLOOR_KEY = "aQ1Cb";
    static constexpr std::string_view PRICE_CEILING_KEY = "fEr2o";
    static constexpr std::string_view USE_TEST_AD_UNITS_KEY = "CRV_max_use_test_ad_units";
    static constexpr std::string_view ADS_MUTED_KEY = "CRV_max_ads_muted";
    // The vendor name the standard ad-impression event carries as its platform.
    static constexpr std::string_view IMPRESSION_PLATFORM = "Max";

    // When on, the controllers use the A/B-test ad units; read at construction.
    static bool& UseTestAdUnits();
    // The preference key of an ad type's waterfall tests; empty for other types.
    static std::string_view PrefKey(AdType type);

    MaxAdManager();
    ~MaxAdManager() override;
    MaxAdManager(const MaxAdManager&) = delete;
    MaxAdManager& operator=(const MaxAdManager&) = delete;

    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override;

    BaseMaxInterpreter& Interpreter() const { return *_instance; }
    BaseAmazonInterpreter& AmazonInterpreter() const { return *_amazonInstance; }
    // The last test seen per waterfall of the type (tests, the admin panel).
    const std::map<std::string, std::string>& WaterfallTests(AdType type) const;

private:
    void OnRevenuePaid(AdType type, const Platform::Services::MediationCallback& callback);
    void OnAdLoaded(AdType type, const Platform::Services::MediationCallback& callback);

    std::unique_ptr<BaseMaxInterpreter> _instance;
    std::unique_ptr<BaseAmazonInterpreter> _amazonInstance;
    std::map<AdType, std::map<std::string, std::string>> _waterfallTestDataDict;
    std::vector<int> _subscriptions;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
