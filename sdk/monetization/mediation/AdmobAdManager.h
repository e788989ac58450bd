#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/monetization/ads/BaseAdManager.h"

namespace Platform::Services {
struct SecondMediationResponseInfo;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// What the adapter keeps of the ad it holds: the network that filled, the ad source instance whose
// name carries the eCPM, the revenue of one impression in US dollars read from that name, the load
// latency and the creative.
struct AdmobLoadInfo {
    std::string NetworkName;
    std::string PlacementName;
    double Revenue = 0;
    std::int64_t LatencyMillis = 0;
    std::string CreativeId;
};

// The ad manager of the second mediation SDK, which the ad facade makes by name when a rule names
// "admob". It starts the SDK once (no statement on child-directed or under-age treatment), makes the
// controllers on demand, opens the SDK's ad inspector, and reports paid impressions. The SDK answers
// on threads of its own; its initialisation completion, like every other callback, is brought to the
// main thread through the SDK's main-thread queue before anything runs, so that the controllers'
// start-up, their flow controllers and their preference reads happen on the main thread. Main thread.
class AdmobAdManager final : public BaseAdManager {
public:
    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override;

    // The SDK has finished initialising (as seen on the main thread).
    static bool IsInitialized();
    // Runs the callback at once when the SDK has initialised, else when it does; the token takes a
    // waiting callback out again (0: it ran at once).
    static int AddOnSdkInitialized(std::function<void()> callback);
    static void RemoveOnSdkInitialized(int token);

    // "Ad_Revenue" (with the screen and reason only when a screen is given), the standard
    // ad-impression event and the attribution service's ad revenue, for one paid impression.
    static void LogRevenueEvents(double revenue, std::string_view currency, std::string_view precision,
                                 std::string_view adUnitId, std::optional<std::string> networkName,
                                 std::string_view adFormat, std::optional<std::string> screen = std::nullopt,
                                 std::string_view reason = {});
    // The load info of a filled request; an ad source instance named with a trailing "_" + number
    // carries that number as its eCPM in US dollars.
    static AdmobLoadInfo GetLoadInfoFromResponse(const std::optional<Platform::Services::SecondMediationResponseInfo>& info);

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
