#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/BaseFullscreenAdController.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The interstitial controller of every mediation adapter; the adapter only loads, shows and checks
// ads in its mediation SDK (the Internal operations) and forwards the SDK's callbacks to the
// handlers. The base keeps one ad loaded (again after every show, failure and reconnection; failed
// loads retry after 2^min(n, 7) + 5 s of real time while active), decides with CanShow whether one
// may show now, pauses the app while it plays, counts impressions per session, reports attempts,
// loads, impressions and clicks, feeds the ad-avoidance penalty and the eCPM flow, and offers an
// interstitial when the player returns from a long enough stay in the background.
//
// CanShow's gates, the first that fails decides: no ads (-91, unless the modifier ignores it), not
// active (-100), level (-90), session cap (-97; 0 is no cap), cooldown (-92), level interval (-921),
// offline (-931 with an ad ready, else -93), no ad (-99 after any fill, else -991), eCPM floor (-95).
// Show calls its callback exactly once: at once for a refusal, 1 on dismissal, -80 after the one
// silent retry of a failed play. A retry that comes due after deactivation starts nothing, so that
// no load runs without its callbacks and the controller loads again when it is activated. Main thread.
class BaseInterstitialController : public BaseFullscreenAdController<IInterstitialController> {
public:
    // Screen and reason of the last interstitial started (revenue reports read them).
    static std::string& ScreenName();
    static std::string& Reason();

    BaseInterstitialController();
    ~BaseInterstitialController() override;

    AdAttemptResult CanShow(const AdConditionModifier& modifier) override;
    AdAttemptResult CanShow() { return CanShow(_defaultConditionModifier); }
    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
              const AdConditionModifier& modifier) override;
    void SkipNextBgInter(bool skip) override { _skipBgInterForOnce = skip; }
    void SetBGInterScreenActive(bool active) override { _isPreBgInterScreenEnabled = active; }
    void Activate() override;
    void Deactivate() override;

    // The ad manager's first start: reads the remote pacing, then waits for the mediation SDK.
    void Initialize();
    void OnInitialized() override;

    void ResetCooldown();
    void ResetSessionInterCount() { _sessionInterCount = 0; }

    // The adapter's handlers of its SDK's callbacks.
    void OnInterstitialLoaded(std::string_view adId, std::string_view networkName, double revenue,
                              std::int64_t latencyMillis, std::string_view creativeId, std::string_view message);
    void OnInterstitialFailedToLoad(std::string_view message);
    void OnInterstitialShown(std::string_view adId, std::string_view message);
    void OnInterstitialImpressionTracked(float ecpm);
    void OnInterstitialClicked(std::string_view networkName, std::string_view placementName, std::string_view creativeId,
                               double revenue);
    void OnInterstitialFailedToPlay(std::string_view adId, std::string_view message);
    void OnInterstitialDismissed(std::string_view message);
    void OnInterstitialExpired();

    // The pause-state handler: leaving every pause may offer the background interstitial.
    void OnPauseStateChanged(bool paused);

    std::int32_t SessionInterCount() const { return _sessionInterCount; }

private:
    void ParseRemoteValues();
    void AnnouncePlay();
    void OfferBackgroundInterstitial();
    // Step before the background interstitial: the developer's screen, when the remote switch, the
    // template and SetBGInterScreenActive all allow it; true when it is open and shows the ad later.
    bool OpenPreBgInterScreen(const AdConditionModifier& modifier);
    void ClosePreBgInterScreen();
    // The stored callback, cleared.
    Callback TakeCurrentCallback();

    std::int32_t _sessionInterCount = 0;
    std::int32_t _lastImpressionLevel = 0;
    AdConditionModifier _defaultConditionModifier;
    bool _isPreBgInterScreenEnabled = false;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _preBgInterScreen;
    bool _skipBgInterForOnce = false;
    bool _followsRewardedDismissal = false;
    Callback _currentCallback;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
