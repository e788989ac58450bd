#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Platform::Services {
struct MediationCallback;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's rewarded controller: loads from the active ad unit (the request
// count modulo the unit count, so that a failure moves the next load to the next unit), shows the
// loaded one, carries the eCPM flow's floor and ceiling to the SDK as the unit's extra parameters,
// hands the SDK's callbacks to the base, and starts one header-bidding request per ad unit and
// process, whose answer reaches the SDK as a local extra parameter of that unit. Main thread.
class MaxRewardedController final : public BaseRewardedController {
public:
    // Header-bidding waits allowed while the add-on is not initialised: 0, 1, 3 … 511 s, 1013 s in all.
    static constexpr int HEADER_BIDDING_WAITS = 10;

    MaxRewardedController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance);
    ~MaxRewardedController() override;

    void RefreshAdUnitIds() override;

    const std::vector<std::string>& AdUnitIds() const { return _adUnitIds; }
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }
    // The ad units whose header-bidding request this process has started.
    static std::set<std::string>& InitializedAmazonAdUnitIds();

protected:
    bool InitializedInternal() override;
    void SetInitializationEventInternal(std::function<void()> onInitialized) override;
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
    void UnsetRequestEventsInternal() override;
    void UnsetEventsInternal() override;
    void RequestInternal() override;
    bool IsReadyInternal() override;
    void ShowInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    float GetRetryIntervalInternal() override;

private:
    const std::string& ActiveUnit() const;
    void OnLoaded(const Platform::Services::MediationCallback& callback);
    void OnLoadFailed(const Platform::Services::MediationCallback& callback);
    void OnDisplayed(const Platform::Services::MediationCallback& callback);
    void OnClicked(const Platform::Services::MediationCallback& callback);
    void OnHidden(const Platform::Services::MediationCallback& callback);
    void OnDisplayFailed(const Platform::Services::MediationCallback& callback);
    void OnReward(const Platform::Services::MediationCallback& callback);

    BaseMaxInterpreter* _instance;
    BaseAmazonInterpreter* _amazonInstance;
    std::vector<std::string> _adUnitIds;
    std::string _loadedAdUnitId;
    std::string _amazonAdUnitId;
    std::vector<int> _requestEvents;
    std::vector<int> _events;
    std::vector<int> _initializationEvents;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
