#pragma once

#include <string>

#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/AdmobFullscreenController.h"

namespace Platform::Services {
class SecondMediationAd;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// The second mediation SDK's rewarded controller (AdmobFullscreenController): a reward earned
// arrives as its own callback of the show; a paid impression is reported as a rewarded ad's, and
// the load info stays after its ad is gone. Main thread.
class AdmobRewardedController final : public AdmobFullscreenController<BaseRewardedController> {
public:
    AdmobRewardedController();
    ~AdmobRewardedController() override;

protected:
    void ShowAd(Platform::Services::SecondMediationAd& ad) override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFailedToShow(const std::string& message) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
