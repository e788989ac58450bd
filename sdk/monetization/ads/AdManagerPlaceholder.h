// Stand-in: the ad manager of a build without a mediation adapter, on the ad manager base, with the gating placeholders it installs (comes with the ad controllers)
#pragma once

#include <memory>

#include "sdk/monetization/ads/AdComponents.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The ad manager that stands in for a missing mediation adapter: it shows no ad. Its components
// answer at once: the banner is never on screen (its requests log "Banner component is not
// initialized", BNR, Info), the interstitial answers NotReady (-100) to
// CanShow and Show, the rewarded ad is ready and its Show answers NotReady; every eCPM is 0. Each
// load installs a fresh component of its kind. Main thread.
class AdManagerPlaceholder final : public IAdManager {
public:
    AdManagerPlaceholder();
    ~AdManagerPlaceholder() override;

    IBannerController* Banner() override { return banner_.get(); }
    IInterstitialController* Interstitial() override { return interstitial_.get(); }
    IRewardedController* RewardedVideo() override { return rewarded_.get(); }
    void LoadBannerComponent() override { ActivateBannerComponent(); }
    void LoadInterstitialComponent() override { ActivateInterstitialComponent(); }
    void LoadRewardedComponent() override { ActivateRewardedVideoComponent(); }
    // The first call logs "Ad manager placeholder initialized." (ADS, Info); later calls do nothing.
    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override {}

    bool InitInvoked() const { return initInvoked_; }

private:
    bool initInvoked_ = false;
    std::unique_ptr<IBannerController> banner_;
    std::unique_ptr<IInterstitialController> interstitial_;
    std::unique_ptr<IRewardedController> rewarded_;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
