#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/AdType.h"
#include "sdk/monetization/ads/FlowController.h"

namespace Lanmere::Corvane::Monetization::Internal {

// What the interstitial and the rewarded controller share: the adapter's Internal operations, one
// load at a time (its SDK callbacks subscribed while active, and kept by a load in flight until its
// answer), a load after activation and on every reconnection, failed loads retried after
// GetRetryIntervalInternal seconds of real time while active (a retry that comes due after
// deactivation starts nothing), the eCPM flow created when the mediation SDK is ready, the fill
// count, the loaded ad's revenue and the load, impression and click reports. Each kind names its ad
// type, log tag and crash-report keys; its controller keeps its gates, its show and the handlers its
// adapters call. Main thread.
template <class Component>
class BaseFullscreenAdController : public Component {
public:
    // What one kind of full-screen ad reports as.
    struct Kind {
        AdType type;
        std::string_view tag;              // of the log lines
        std::string_view loadedEvent;      // the last event's crash-report value at a load
        std::string_view lastLoadedKey;    // crash-report key of the last load's network
        std::string_view lastCreativeKey;  // crash-report key of the last load's creative
        void (*notifyLoaded)(float revenue);
    };

    explicit BaseFullscreenAdController(const Kind& kind);
    ~BaseFullscreenAdController() override;
    BaseFullscreenAdController(const BaseFullscreenAdController&) = delete;
    BaseFullscreenAdController& operator=(const BaseFullscreenAdController&) = delete;

    bool IsReady() const override;
    float TimeSinceLastImpression() const override;
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override;

    // The mediation SDK is ready: creates the eCPM flow and activates.
    virtual void OnInitialized();
    virtual void RefreshAdUnitIds() = 0;

    // Starts a load unless one is in flight.
    void Request();
    void OnConnectionChanged(bool reachable);

    // What the controller keeps (tests, the admin panel).
    bool IsActivated() const { return _isActivated; }
    bool ActiveRequest() const { return _activeRequest; }
    std::int32_t FillCount() const { return _fillCount; }
    std::int32_t RequestCount() const { return requestCount; }
    FlowController* Flow() const { return _flowController.get(); }

protected:
    virtual bool InitializedInternal() = 0;
    virtual void SetInitializationEventInternal(std::function<void()> onInitialized) = 0;
    virtual void SetRequestEventsInternal() = 0;
    virtual void SetEventsInternal() = 0;
    virtual void UnsetRequestEventsInternal() = 0;
    virtual void UnsetEventsInternal() = 0;
    virtual void RequestInternal() = 0;
    virtual bool IsReadyInternal() = 0;
    virtual void ShowInternal() = 0;
    virtual void SetCeilingInternal(double ceiling) = 0;
    virtual void SetFloorInternal(double floor) = 0;
    // Seconds before a failed load is retried: 2^min(n, 7) + 5 after n failed loads in a row.
    virtual float GetRetryIntervalInternal();

    // Real seconds since start-up.
    static float Now();
    // A line of the kind's log, not shown in the console.
    void Info(std::string_view message) const;

    // OnInitialized at once when the mediation SDK is ready, else when it says so.
    void WaitForInitialization();
    // The adapter's answers to a load.
    void Loaded(std::string_view adId, std::string_view networkName, double revenue, std::int64_t latencyMillis,
                std::string_view creativeId, std::string_view message);
    void FailedToLoad(std::string_view message);
    void ImpressionTracked(float ecpm, std::string_view screen, std::string_view reason);
    void Clicked(std::string_view networkName, std::string_view placementName, std::string_view creativeId,
                 double revenue);
    // A failed play: the flow counts the ad as shown and a load starts; the first failure of a show
    // plays the next ad at once when one is ready (true), the second ends the show (false).
    bool RetriedAfterFailedToPlay(std::string_view adId);
    // The last impression is now.
    void NoteImpression() { _lastImpressionTime = Now(); }
    double LoadedAdRevenue() const { return _loadedAdRevenue; }
    // Routines that come due after the controller may be gone hold this weakly.
    const std::shared_ptr<BaseFullscreenAdController*>& Self() const { return _self; }

    std::int32_t requestCount = 0;  // failed loads in a row

private:
    void RetryRequest();

    Kind _kind;
    std::unique_ptr<FlowController> _flowController;
    bool _isActivated = false;
    bool _activeRequest = false;
    bool _retriedAfterFailedToPlay = false;
    std::int32_t _fillCount = 0;
    float _lastImpressionTime = -1000.0f;
    double _loadedAdRevenue = 0;
    std::shared_ptr<BaseFullscreenAdController*> _self;
};

extern template class BaseFullscreenAdController<IInterstitialController>;
extern template class BaseFullscreenAdController<IRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal
