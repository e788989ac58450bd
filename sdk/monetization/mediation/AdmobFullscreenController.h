#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/AdmobAdManager.h"

namespace Platform::Services {
class SecondMediationAd;
struct SecondMediationAdValue;
struct SecondMediationError;
}

namespace Lanmere::Corvane::Core {
class CorvaneData;
}

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// What the second mediation SDK's interstitial and rewarded controllers share: each holds at most
// one loaded ad, from its load to its close, failed show or the next load, with the load info of
// that ad. The SDK's answers arrive on its own threads; each is queued to the main thread with its
// values captured on arrival, and reaches the base there, only while the controller lives. A paid
// impression is reported with its eCPM (the load's estimate when the SDK paid nothing). The SDK has
// no price floors, ceilings or delayed close: those do nothing. The format names the SDK's load and
// the configuration of its kind; the kind's controller shows the ad and hands the open, close and
// failed-show callbacks to its base. Main thread.
template <class Base>
class AdmobFullscreenController : public Base {
public:
    using LoadCallback = std::function<void(std::shared_ptr<Platform::Services::SecondMediationAd>,
                                            std::optional<Platform::Services::SecondMediationError>)>;

    // The SDK's load and the configuration of one format.
    struct Format {
        void (*load)(std::string_view adUnitId, LoadCallback callback);
        const std::string& (Core::CorvaneData::*multiMediationAdUnit)() const;
        const std::string& (Core::CorvaneData::*adUnit)() const;
        bool (*multipleMediation)();
        // The format of a paid impression's revenue report.
        std::string_view (*revenueFormat)();
        // Whether the load info goes with the ad it belongs to when that ad is forgotten.
        bool forgetsLoadInfo;
    };

    explicit AdmobFullscreenController(const Format& format);
    ~AdmobFullscreenController() override;

    void RefreshAdUnitIds() override;

    const std::string& AdUnitId() const { return _adUnitId; }
    const AdmobLoadInfo& LoadInfo() const { return _loadInfo; }
    bool HoldsAd() const { return _ad != nullptr; }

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

    // The kind's show of a loaded ad and its handlers of the ad's callbacks, on the main thread.
    virtual void ShowAd(Platform::Services::SecondMediationAd& ad) = 0;
    virtual void OnOpened() = 0;
    virtual void OnClosed() = 0;
    virtual void OnFailedToShow(const std::string& message) = 0;

    // A call for the SDK's threads: queues the action to the main thread, to run only while the
    // controller lives.
    std::function<void()> Relay(std::function<void(AdmobFullscreenController&)> action) const;

private:
    void OnAdLoaded(std::shared_ptr<Platform::Services::SecondMediationAd> ad, std::optional<std::string> error);
    void Subscribe(Platform::Services::SecondMediationAd& ad);
    void OnPaid(const Platform::Services::SecondMediationAdValue& value);
    // Forgets the ad when it is still the one held.
    void DestroyAd(const Platform::Services::SecondMediationAd* ad);
    // Queues the action to the main thread, to run only while the controller lives.
    static void OnMainThread(std::weak_ptr<AdmobFullscreenController*> alive,
                             std::function<void(AdmobFullscreenController&)> action);

    Format _format;
    std::string _adUnitId;
    std::shared_ptr<Platform::Services::SecondMediationAd> _ad;
    AdmobLoadInfo _loadInfo;
    std::vector<int> _initializationEvents;
    std::shared_ptr<AdmobFullscreenController*> _alive;
};

extern template class AdmobFullscreenController<BaseInterstitialController>;
extern template class AdmobFullscreenController<BaseRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
