#pragma once

#include "sdk/monetization/ads/BaseAdManager.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The ad manager of a build without a mediation adapter: it shows no ad. Its activations install
// the generic placeholders (BannerPlaceholder, InterstitialPlaceholder, RewardedPlaceholder), so
// that the interstitial answers NotReady (-100), the rewarded ad reads as ready and its Show answers
// NotReady, and banner requests only log; the base's gating still installs the Play Pass, VIP,
// level and day placeholders where they apply. Main thread.
class AdManagerPlaceholder final : public BaseAdManager {
public:
    AdManagerPlaceholder();
    ~AdManagerPlaceholder() override;

    // The first call logs "Ad manager placeholder initialized." (ADS, Info); later calls do nothing.
    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override {}
};

}  // namespace Lanmere::Corvane::Monetization::Internal
