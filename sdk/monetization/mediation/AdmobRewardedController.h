#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/AdmobAdManager.h"

namespace Platform::Services {
class SecondMediationAd;
struct SecondMediationAdValue;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// The second mediation SDK's rewarded controller: holds at most one loaded ad, from its load to
// its close, failed show or the next load, with the load info of that ad. The SDK's answers arrive
// on its own threads; each is queued to the main thread with its values captured on arrival, and
// reaches the base there, only while the controller lives. A reward earned arrives as its own callback. The SDK has no price floors, ceilings or
// delayed close: those do nothing. Main thread.
class AdmobRewardedController final : public BaseRewardedController {
public:
    AdmobRewardedController();
    ~AdmobRewardedController() override;

    void RefreshAdUnitIds() override;

    const std::string& AdUnitId() const { return _adUnitId; }
    const AdmobLoadInfo& LoadInfo() const { return _loadInfo; }
    bool HoldsAd() const { return _rewardedAd != nullptr; }

protected:
    bool InitializedInternal() override;
    void SetInitializationEventInternal(std::function<void()> onInitialized) override;
    void SetRequestEventsInternal() override {}
    void SetEventsInternal() override {}
    void UnsetRequestEventsInternal() override {}
    void UnsetEventsInternal() override {}
    void RequestInternal() override;
    bool IsReadyInternal() override;
    void ShowInternal() override;
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}

private:
    void OnAdLoaded(std::shared_ptr<Platform::Services::SecondMediationAd> ad, std::optional<std::string> error);
    void Subscribe(Platform::Services::SecondMediationAd& ad);
    void OnPaid(const Platform::Services::SecondMediationAdValue& value);
    // Forgets the ad when it is still the one held.
    void DestroyAd(const Platform::Services::SecondMediationAd* ad);
    // Queues the action to the main thread, to run only while the controller lives.
    static void OnMainThread(std::weak_ptr<AdmobRewardedController*> alive,
                             std::function<void(AdmobRewardedController&)> action);

    std::string _adUnitId;
    std::shared_ptr<Platform::Services::SecondMediationAd> _rewardedAd;
    AdmobLoadInfo _loadInfo;
    std::vector<int> _initializationEvents;
    std::shared_ptr<AdmobRewardedController*> _alive;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
