/*
 * Runs the load cycle that the interstitial and rewarded controllers share: wait for the mediation
 * SDK, activate, load one ad, load again after a failure or a reconnection. Control leaves through
 * the adapter's Internal operations and returns through Loaded or FailedToLoad, which clear the
 * in-flight flag that Request sets. That flag and the activation state together decide when the
 * load callbacks are subscribed and dropped. Delayed work reaches the controller through a shared
 * cell that the destructor nulls.
 */
#include "sdk/monetization/ads/BaseFullscreenAdController.h"

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/ads/AdControllerHooks.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal {

// _self is a shared cell holding the controller's address. A lambda that copies it keeps the cell
// alive, not the controller, and must test the address before use.
template <class Component>
BaseFullscreenAdController<Component>::BaseFullscreenAdController(const Kind& kind)
    : _kind(kind), _self(std::make_shared<BaseFullscreenAdController*>(this)) {}

template <class Component>
BaseFullscreenAdController<Component>::~BaseFullscreenAdController() {
    *_self = nullptr;
    // The adapter's part is already destroyed here and its Internal operations are pure virtual,
    // so this removes just the listener that Activate added.
    if (_isActivated) {
        Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &BaseFullscreenAdController::OnConnectionChanged));
    }
}

template <class Component>
float BaseFullscreenAdController<Component>::Now() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

template <class Component>
void BaseFullscreenAdController<Component>::Info(std::string_view message) const {
    Core::Log::InfoSilent(_kind.tag, message);
}

template <class Component>
void BaseFullscreenAdController<Component>::WaitForInitialization() {
    // OnInitialized is virtual, so an override runs on both paths. The deferred path tests the
    // cell because the SDK may become ready after the controller is gone.
    if (InitializedInternal()) {
        OnInitialized();
    } else {
        SetInitializationEventInternal([self = _self] {
            if (*self != nullptr) (*self)->OnInitialized();
        });
    }
}

template <class Component>
void BaseFullscreenAdController<Component>::OnInitialized() {
    // The flow must exist before Activate, whose first Request reports the flow's ceiling. The
    // setters capture this unchecked because the controller owns the flow.
    _flowController = std::make_unique<FlowController>(
        _kind.type,
        FlowController::DoubleSetter::FromCallable([this](double v) { SetCeilingInternal(v); }, "SetCeilingInternal"),
        FlowController::DoubleSetter::FromCallable([this](double v) { SetFloorInternal(v); }, "SetFloorInternal"));
    Activate();
}

template <class Component>
void BaseFullscreenAdController<Component>::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    Core::ConnectionListener::AddPersistentListener(CORVANE_LISTENER(this, &BaseFullscreenAdController::OnConnectionChanged));
    // A load begun before an earlier Deactivate still has its callbacks, so they are not
    // subscribed a second time.
    if (!_activeRequest) SetRequestEventsInternal();
    SetEventsInternal();
    if (Core::ConnectionListener::Reachable()) Request();
}

template <class Component>
void BaseFullscreenAdController<Component>::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &BaseFullscreenAdController::OnConnectionChanged));
    // A load in flight keeps its two callbacks until its answer arrives.
    if (!_activeRequest) UnsetRequestEventsInternal();
    UnsetEventsInternal();
}

template <class Component>
void BaseFullscreenAdController<Component>::OnConnectionChanged(bool reachable) {
    if (reachable) Request();
}

template <class Component>
void BaseFullscreenAdController<Component>::Request() {
    if (_activeRequest) return;
    // Set before RequestInternal so that an adapter answering within the call can clear it. Set
    // afterwards, the flag would stay true and block later loads.
    _activeRequest = true;
    RequestInternal();
    GameData::Analytics::LogAdRequestEvent(
        _kind.type, _flowController ? _flowController->GetCeilingReferenceECPM() : FlowController::CEILING_ECPM_RESET_VALUE);
    Info("Request is invoked");
}

template <class Component>
void BaseFullscreenAdController<Component>::RetryRequest() {
    // Deactivated meanwhile: its load callbacks are gone, so a load now would never end. The next
    // activation requests again.
    if (!_isActivated) return;
    Request();
}

template <class Component>
bool BaseFullscreenAdController<Component>::IsReady() const {
    return _isActivated && Core::ConnectionListener::Reachable() &&
           const_cast<BaseFullscreenAdController*>(this)->IsReadyInternal();
}

template <class Component>
double BaseFullscreenAdController<Component>::LoadedAdEcpm() const {
    // Revenue is per impression and eCPM per thousand, so 0.012 gives 12. The stored revenue
    // outlives the ad's show, hence the readiness test.
    return IsReady() ? _loadedAdRevenue * 1000.0 : 0.0;
}

template <class Component>
float BaseFullscreenAdController<Component>::TimeSinceLastImpression() const {
    // _lastImpressionTime starts at -1000, so at start-up this gives 1000 seconds and a cooldown
    // up to that length does not hold back the first ad.
    return Now() - _lastImpressionTime;
}

template <class Component>
float BaseFullscreenAdController<Component>::GetRetryIntervalInternal() {
    // Gives 7, 9 and 13 seconds after one, two and three failures, and 133 from the seventh on.
    // The cap also keeps the shift within int.
    return static_cast<float>((1 << std::min(requestCount, 7)) + 5);
}

template <class Component>
void BaseFullscreenAdController<Component>::Loaded(std::string_view adId, std::string_view networkName, double revenue,
                                                   std::int64_t latencyMillis, std::string_view creativeId,
                                                   std::string_view message) {
    _activeRequest = false;
    requestCount = 0;
    _loadedAdRevenue = revenue;
    ++_fillCount;
    if (_flowController) _flowController->OnAdLoaded(adId, networkName, revenue);
    // Deactivate left the callbacks in place for this answer; the controller is still inactive, so
    // they go now.
    if (!_isActivated) UnsetRequestEventsInternal();
    GameData::Analytics::LogAdLoadedEvent(_kind.type, networkName, revenue, static_cast<double>(latencyMillis));
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, _kind.loadedEvent);
    Core::Internal::Reporting::SetCustomKey(_kind.lastLoadedKey, networkName);
    Core::Internal::Reporting::SetCustomKey(_kind.lastCreativeKey, creativeId);
    _kind.notifyLoaded(static_cast<float>(revenue));
    Info("Loaded: " + std::string(message) + " | Network: " + std::string(networkName) +
         " | Revenue: " + Platform::NumberText::ToString(revenue));
}

template <class Component>
void BaseFullscreenAdController<Component>::FailedToLoad(std::string_view message) {
    _activeRequest = false;
    // Counted before the interval is computed, so the first failure waits 7 seconds and not 6.
    ++requestCount;
    if (_flowController) _flowController->OnAdFailedToLoad(requestCount);
    if (_isActivated) {
        // If a reconnection has a load in flight when this comes due, Request does nothing.
        Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
            [self = _self] {
                if (*self != nullptr) (*self)->RetryRequest();
            },
            GetRetryIntervalInternal());
    } else {
        UnsetRequestEventsInternal();
    }
    Info("Failed to load: " + std::string(message));
}

template <class Component>
void BaseFullscreenAdController<Component>::ImpressionTracked(float ecpm, std::string_view screen, std::string_view reason) {
    GameData::Analytics::LogFullscreenAdImpressionEvent(_kind.type, ecpm, screen, reason);
    if (AdControllerHooks::AddAdRevenue != nullptr) AdControllerHooks::AddAdRevenue(ecpm, _kind.type);
}

template <class Component>
void BaseFullscreenAdController<Component>::Clicked(std::string_view networkName, std::string_view placementName,
                                                    std::string_view creativeId, double revenue) {
    Info("Clicked on ad");
    GameData::Analytics::LogFullscreenAdClickEvent(_kind.type, networkName, placementName, creativeId, revenue);
}

template <class Component>
bool BaseFullscreenAdController<Component>::RetriedAfterFailedToPlay(std::string_view adId) {
    // The next load is requested before the readiness test, so it is under way whichever branch
    // follows.
    if (_flowController) _flowController->OnAdShown(adId);
    Request();
    if (!_retriedAfterFailedToPlay && IsReadyInternal()) {
        // Set before ShowInternal, so a failure reported from within that call already counts as
        // the second.
        _retriedAfterFailedToPlay = true;
        ShowInternal();
        return true;
    }
    _retriedAfterFailedToPlay = false;
    return false;
}

// The member definitions live in this source file, so a further component type needs its own
// instantiation here and an extern declaration in the header.
template class BaseFullscreenAdController<IInterstitialController>;
template class BaseFullscreenAdController<IRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal
