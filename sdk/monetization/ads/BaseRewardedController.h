#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/RoutineHandle.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/BaseFullscreenAdController.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The rewarded controller of every mediation adapter; the adapter only loads, shows and checks ads
// in its mediation SDK (the Internal operations) and forwards the SDK's callbacks to the handlers.
// The base keeps one ad loaded (again after activation, reconnection, every close, every failed
// play and every unfilled show; failed loads retry after 2^min(n, 7) + 5 s of real time while
// active), pauses the app while an ad plays, and tells the caller whether the reward was earned.
// Rewarded ads have no pacing: only activation, connectivity and readiness decide.
//
// Show calls its callback exactly once: at once for a refusal (-100 inactive, -931 or -93 offline,
// -99 after any fill or -991 unfilled, a load then requested), -80 after the one silent retry of a
// failed play, and for a played ad by the reward and the close in either order: a reward before the
// close or within 1 s after it answers 1, none answers -1 one second after the close. A new Show
// while that second runs drops the earlier ad's outcome. Each played ad starts with no reward and no
// close noted, so that a reward arriving after its ad was already aborted cannot answer for the next
// ad. A retry that comes due after deactivation starts nothing, so that no load runs without its
// callbacks and the controller loads again when it is activated. Main thread.
class BaseRewardedController : public BaseFullscreenAdController<IRewardedController> {
public:
    // Screen and reason of the last rewarded ad started (revenue reports read them).
    static std::string& ScreenName();
    static std::string& Reason();

    BaseRewardedController();
    ~BaseRewardedController() override;

    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) override;

    // The ad manager's first start: waits for the mediation SDK, then activates.
    void Initialize();

    // The adapter's handlers of its SDK's callbacks.
    void OnRewardedVideoLoaded(std::string_view adId, std::string_view networkName, double revenue,
                               std::int64_t latencyMillis, std::string_view creativeId, std::string_view message);
    void OnRewardedVideoFailedToLoad(std::string_view message);
    void OnRewardedVideoShown(std::string_view adId, std::string_view networkName, std::string_view message);
    void OnRewardedVideoImpressionTracked(float ecpm);
    void OnRewardedVideoClicked(std::string_view networkName, std::string_view placementName, std::string_view creativeId,
                                double revenue);
    void OnRewardedVideoReceivedReward();
    void OnRewardedVideoClosed(std::string_view message);
    void OnRewardedVideoFailedToPlay(std::string_view adId, std::string_view message);
    void OnRewardedVideoLeavingApplication();
    void OnRewardedVideoExpired();

    bool AbortPending() const { return _abortRoutine.has_value(); }

private:
    void AnnouncePlay();
    void GiveReward();
    void Abort();
    void StopAbortTimer();
    // The stored callback, cleared.
    Callback TakeCurrentCallback();

    bool _completedClosing = false;  // closed, no outcome given yet
    bool _receivedReward = false;    // rewarded, no outcome given yet
    std::optional<Platform::Engine::RoutineHandle> _abortRoutine;
    Callback _currentCallback;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
