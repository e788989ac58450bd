#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/RoutineHandle.h"
#include "platform/engine/ScreenOrientation.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/FlowController.h"

namespace Lanmere::Corvane::Tools {
class BottomArea;
}

namespace Lanmere::Corvane::Monetization::Internal {

// The banner controller of every mediation adapter; the adapter only creates, destroys, loads, shows
// and hides the banner view in its mediation SDK (the Internal operations) and forwards the SDK's
// banner callbacks to the handlers.
//
// Every reason that keeps the banner away is a bit of one blocker set: the view exists only while
// no destroy reason (Network, Orientation, Deactivate, ManualDestroy) is set, and is visible only
// while ManualHide is clear too and an ad has loaded. Each request adds or removes its own reason and
// re-applies the whole set; every re-application first updates the reserved bottom area (gone while
// Orientation, Deactivate or ManualDestroy holds; kept, for instance, while only the network is
// missing; zero-sized while hidden). A new controller holds Deactivate and ManualHide, so that it
// stays hidden until someone calls Show. The game's own destroy and hide wishes outlive a switch to
// a placeholder and back (BannerPlaceholder::ManualDestroy, ManualHide).
//
// While the eCPM flow's floor step is off the mediation SDK refreshes and retries the banner by
// itself (AutoRefresh) and the controller only creates the view. Otherwise every loaded banner
// schedules the next load after the configured refresh interval, and every failure a forced load
// after 2^min(n, 7) + 5 s of real time; a refresh due while hidden waits for Show. Banner revenue is
// reported but not kept: LoadedAdEcpm is 0, so the choice between banner mediations does not depend
// on it. Logs go to "BNR". Main thread.
class BaseBannerController : public IBannerController {
public:
    // The reasons that keep the banner away, as flags. The composite values name groups in logs:
    // NoSafeArea (the reasons that drop the reserved area), Destroy (the four destroy reasons);
    // NoBannerArea and Hide are ManualHide's other names. FullscreenAd is set by nobody.
    enum class BannerBlocker : std::uint32_t {
        None = 0,
        Network = 1,
        Orientation = 2,
        Deactivate = 4,
        ManualDestroy = 8,
        ManualHide = 16,
        FullscreenAd = 32,
        NoSafeArea = 14,
        NoBannerArea = 16,
        Destroy = 15,
        Hide = 16,
    };
    // The names of a set as the logs write them: the largest named values contained, taken greedily
    // from the highest down (of equal values the first declared, so 16 is ManualHide), written in
    // ascending order and joined by ", "; "None" for the empty set, and a remainder no name covers as
    // its number.
    static std::string BlockerNames(BannerBlocker blockers);

    BaseBannerController();
    ~BaseBannerController() override;
    BaseBannerController(const BaseBannerController&) = delete;
    BaseBannerController& operator=(const BaseBannerController&) = delete;

    // The game's requests: each notes its wish for the placeholders too, then adds or removes its own
    // reason and re-applies the set when that changed it.
    bool OnScreen() const override { return _isOnScreen; }
    void Create() override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    // The mediation SDK refreshes and retries by itself (the flow's floor step is off).
    virtual bool AutoRefresh() const;

    // The blocker-level requests. Destroy and Create take destroy reasons only (15 at most); Create
    // ignores a reason that is not set. Show and Hide take ManualHide (16) only.
    virtual void Create(BannerBlocker blocker);
    virtual void Destroy(BannerBlocker blocker);
    virtual void Show(BannerBlocker blocker);
    virtual void Hide(BannerBlocker blocker);

    // The ad manager's first start: follows connectivity and orientation, then waits for the
    // mediation SDK.
    void Initialize();
    virtual void OnInitialized();
    virtual void RefreshAdUnitIds() = 0;

    bool IsHidden() const;
    bool IsDestroyed() const;
    // The banner's size in density-independent units: 728 × 90 on tablets, else 320 × 48.
    static Platform::Engine::Vector2Int GetSize();

    // The adapter's handlers of its SDK's banner callbacks. OnBannerShown is a banner ad loaded (each
    // fill and each refresh).
    void OnBannerShown(std::string_view adId, std::string_view networkName, double revenue, std::string_view creativeId,
                       std::string_view message);
    void OnBannerImpressionTracked(float ecpm, std::int64_t latencyMillis);
    void OnBannerFailedToLoad(std::string_view message);
    void OnBannerClicked(std::string_view networkName, std::string_view placementName, std::string_view creativeId,
                         double revenue);
    void OnBannerExpanded();
    void OnBannerCollapsed();
    void OnBannerExpired();
    void OnBannerClosed();
    void OnBannerLeavingApplication();

    void OnConnectionChanged(bool reachable);
    void OnOrientationChanged(Platform::Engine::ScreenOrientation orientation, Platform::Engine::Vector2 size);

    // What the controller keeps (tests, the admin panel).
    BannerBlocker Blockers() const { return _blockerStatus; }
    bool IsActivated() const { return _isActivated; }
    bool IsRequesting() const { return _isRequesting; }
    bool IsLoaded() const { return _isLoaded; }
    bool LoadPending() const { return _delayedLoad.has_value(); }
    // A refresh kept while hidden, with its delay.
    std::optional<float> PreloadWhileHidden() const;
    std::int32_t RefreshRate() const { return _refreshRate; }
    std::int32_t RequestCount() const { return requestCount; }
    FlowController* Flow() const { return _flowController.get(); }
    Tools::BottomArea& Area() { return *_bottomArea; }

protected:
    virtual bool InitializedInternal() = 0;
    virtual void SetInitializationEventInternal(std::function<void()> onInitialized) = 0;
    virtual void SetEventsInternal() = 0;
    virtual void UnsetEventsInternal() = 0;
    // Creates the banner view and starts loading it.
    virtual void CreateInternal() = 0;
    virtual void DestroyInternal() = 0;
    // Loads a new banner ad into the view.
    virtual void LoadInternal() = 0;
    virtual void ShowInternal() = 0;
    virtual void HideInternal() = 0;
    virtual void SetCeilingInternal(double ceiling) = 0;
    virtual void SetFloorInternal(double floor) = 0;
    virtual void SetManualFlowInternal(bool manual) = 0;
    // Seconds before a failed load is retried.
    virtual float GetRetryIntervalInternal();
    virtual void SetRefreshRateInternal(std::int32_t seconds) = 0;

    std::int32_t requestCount = 0;  // failed loads in a row

private:
    bool Has(BannerBlocker blockers) const;
    void Add(BannerBlocker blockers);
    void Remove(BannerBlocker blockers);
    void UpdateBottomArea();
    void ApplyCreation();
    void ApplyDestruction();
    void ApplyShowing();
    void ApplyHiding();
    // Asks for a load after `seconds` of real time, unless the SDK refreshes by itself.
    void Load(float seconds, bool forced);
    void LoadStep();
    void ApplyRefreshRate();
    void StopDelayedLoad();
    void ReportRequest();

    std::unique_ptr<Tools::BottomArea> _bottomArea;
    std::unique_ptr<FlowController> _flowController;
    bool _isActivated = false;
    bool _isRequesting = false;
    bool _isLoaded = false;
    bool _isOnScreen = false;
    bool _preloadHide = false;
    float _preloadHideTimer = 0;
    std::int32_t _refreshRate = 0;
    BannerBlocker _blockerStatus = static_cast<BannerBlocker>(20);  // Deactivate and ManualHide
    std::optional<Platform::Engine::RoutineHandle> _delayedLoad;
    bool _followsDevice = false;
    // Delayed loads come due after the controller may be gone: they hold this weakly.
    std::shared_ptr<BaseBannerController*> _self;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
