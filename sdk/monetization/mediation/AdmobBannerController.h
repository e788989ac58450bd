#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseBannerController.h"
#include "sdk/monetization/mediation/AdmobAdManager.h"

namespace Platform::Services {
class SecondMediationBannerView;
struct SecondMediationAdSize;
struct SecondMediationAdValue;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// The second mediation SDK's banner controller: one banner view at the bottom of the screen from
// create to destroy, sized adaptively across the full width when the banner configuration asks, else
// the leaderboard on tablets and the standard banner otherwise. The view's events arrive on the
// SDK's threads and reach the base on the main thread, with their values captured on arrival, only
// while the controller lives. The SDK refreshes by itself: floors, ceilings and the refresh rate do
// nothing; the manual flow is only kept. Main thread.
class AdmobBannerController final : public BaseBannerController {
public:
    AdmobBannerController();
    ~AdmobBannerController() override;

    void RefreshAdUnitIds() override;

    // The size a new view gets now.
    static Platform::Services::SecondMediationAdSize ViewSize();

    const std::string& AdUnitId() const { return _adUnitId; }
    const AdmobLoadInfo& LoadInfo() const { return _loadInfo; }
    bool HasView() const { return _bannerView != nullptr; }
    bool ManualFlow() const { return _manualFlow; }

protected:
    bool InitializedInternal() override;
    void SetInitializationEventInternal(std::function<void()> onInitialized) override;
    void SetEventsInternal() override {}
    void UnsetEventsInternal() override {}
    void CreateInternal() override;
    void DestroyInternal() override;
    void LoadInternal() override;
    void ShowInternal() override;
    void HideInternal() override;
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}
    void SetManualFlowInternal(bool manual) override { _manualFlow = manual; }
    void SetRefreshRateInternal(std::int32_t) override {}

private:
    void Subscribe(Platform::Services::SecondMediationBannerView& view);
    void OnPaid(const Platform::Services::SecondMediationAdValue& value);
    static void OnMainThread(std::weak_ptr<AdmobBannerController*> alive, std::function<void(AdmobBannerController&)> action);

    std::string _adUnitId;
    std::shared_ptr<Platform::Services::SecondMediationBannerView> _bannerView;
    AdmobLoadInfo _loadInfo;
    bool _manualFlow = false;
    std::vector<int> _initializationEvents;
    std::shared_ptr<AdmobBannerController*> _alive;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
