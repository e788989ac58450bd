#pragma once

#include <set>
#include <string>

#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"
#include "sdk/monetization/mediation/MaxFullscreenController.h"

namespace Platform::Services {
struct MediationCallback;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's interstitial controller (MaxFullscreenController): with the remote
// configuration's "disable B2B" switch on, it names its loaded ad unit to the SDK when the SDK is
// ready. Main thread.
class MaxInterstitialController final : public MaxFullscreenController<BaseInterstitialController> {
public:
    // Header-bidding waits allowed while the add-on is not initialised.
    static constexpr int HEADER_BIDDING_WAITS = 5;

    MaxInterstitialController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance);
    ~MaxInterstitialController() override;

    void OnInitialized() override;

    // The ad units whose header-bidding request this process has started.
    static std::set<std::string>& InitializedAmazonAdUnitIds();

protected:
    void OnDisplayed(const Platform::Services::MediationCallback& callback) override;
    void OnHidden(const Platform::Services::MediationCallback& callback) override;
    void OnDisplayFailed(const Platform::Services::MediationCallback& callback) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
