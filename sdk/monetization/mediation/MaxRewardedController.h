#pragma once

#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"
#include "sdk/monetization/mediation/MaxFullscreenController.h"

namespace Platform::Services {
struct MediationCallback;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's rewarded controller (MaxFullscreenController): the SDK's reward
// callback reaches the base too. Main thread.
class MaxRewardedController final : public MaxFullscreenController<BaseRewardedController> {
public:
    // Header-bidding waits allowed while the add-on is not initialised: 0, 1, 3 … 511 s, 1013 s in all.
    static constexpr int HEADER_BIDDING_WAITS = 10;

    MaxRewardedController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance);
    ~MaxRewardedController() override;

    // The ad units whose header-bidding request this process has started.
    static std::set<std::string>& InitializedAmazonAdUnitIds();

protected:
    void OnDisplayed(const Platform::Services::MediationCallback& callback) override;
    void OnHidden(const Platform::Services::MediationCallback& callback) override;
    void OnDisplayFailed(const Platform::Services::MediationCallback& callback) override;
    void SubscribeMoreEvents(std::vector<int>& events) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
