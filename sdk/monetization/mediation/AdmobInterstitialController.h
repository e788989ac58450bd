#pragma once

#include <string>

#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/mediation/AdmobFullscreenController.h"

namespace Platform::Services {
class SecondMediationAd;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// The second mediation SDK's interstitial controller (AdmobFullscreenController): a paid impression
// is reported as a rewarded interstitial's while one plays, else as a full-screen ad's; a closed or
// failed ad takes its load info with it. Main thread.
class AdmobInterstitialController final : public AdmobFullscreenController<BaseInterstitialController> {
public:
    AdmobInterstitialController();
    ~AdmobInterstitialController() override;

protected:
    void ShowAd(Platform::Services::SecondMediationAd& ad) override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFailedToShow(const std::string& message) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
