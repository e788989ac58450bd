/*
 * Keeps two things apart: what the game last asked for, in bannerShownState, and the popups
 * covering the banner for now, in bannerLowerers. Show and Hide change the state and the SDK
 * banner together, while LowerBanner and RaiseBanner change only the list and the SDK banner.
 * Initialize reads the remote records first, and only when the banner is active does it follow the
 * level and menu events that later show and hide it.
 */
#include "game/economy/ads/BannerController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/BannerParameters.h"
#include "game/shell/parameters/InterstitialBannerDayConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

// The SDK's banner of the moment; none while no banner rule is active.
Lanmere::Corvane::Monetization::Internal::IBannerController* SdkBanner() {
    return Lanmere::Corvane::Monetization::Ads::Banner();
}

void ShowSdkBanner() {
    if (auto* banner = SdkBanner()) banner->Show();
}

void HideSdkBanner() {
    if (auto* banner = SdkBanner()) banner->Hide();
}

}  // namespace

void BannerController::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService, false); }

void BannerController::Initialize() {
    FetchRC();
    if (!IsActive()) {
        Hide();
        return;
    }
    Show();
    if (_monoActionService != nullptr) {
        _monoActionService->AddSceneChangedListener(TANDREL_LISTENER(this, &BannerController::OnSceneChanged));
    }
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BannerController::OnCompleteLevel));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BannerController::OnNewGame));
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &BannerController::OnMenuSceneInitialized));
    following = true;
}

void BannerController::Dismiss() {
    Hide();
    // An inactive start followed no events, so there are none to undo; a repeated Dismiss stops
    // here too.
    if (!following) return;
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BannerController::OnCompleteLevel));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BannerController::OnNewGame));
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &BannerController::OnMenuSceneInitialized));
    following = false;
}

// Only updates the fields: a changed day record neither shows nor hides the banner by itself, but
// counts from the next IsActive check.
void BannerController::FetchRC() {
    dayConfig = RemoteConfigController::GetInterBannerLevelConfig(TANDREL_LISTENER(this, &BannerController::FetchRC));
    const auto parameters = RemoteConfigController::bannerParameters();
    isActive = parameters != nullptr && parameters->isActive > 0;
}

bool BannerController::IsActive() const {
    if (dayConfig != nullptr && dayConfig->bannerDayControl &&
        Lanmere::Corvane::Core::SessionTracker::DaysSinceFirstOpen() < dayConfig->bannerStartDay) {
        return false;
    }
    return isActive;
}

void BannerController::Show() {
    ShowSdkBanner();
    bannerShownState = BannerShownState::Showing;
}

void BannerController::Hide() {
    HideSdkBanner();
    bannerShownState = BannerShownState::Hidden;
}

void BannerController::ShowIfActive() {
    if (IsActive()) Show();
}

void BannerController::LowerBanner(const void* requester) {
    if (!IsActive()) return;
    bannerLowerers.push_back(requester);
    // Not Hide: bannerShownState has to stay Showing, or RaiseBanner would not bring the banner
    // back.
    HideSdkBanner();
}

void BannerController::RaiseBanner(const void* requester) {
    if (!IsActive()) return;
    // Takes out one entry at most. With the list A, A, B, a raise by A leaves A, B, and the banner
    // stays down until both of these are raised too.
    const auto found = std::find(bannerLowerers.begin(), bannerLowerers.end(), requester);
    if (found != bannerLowerers.end()) bannerLowerers.erase(found);
    if (bannerLowerers.empty() && bannerShownState == BannerShownState::Showing) ShowSdkBanner();
}

// Hide also records Hidden, so a popup that closes after the level's end does not bring the banner
// back.
void BannerController::OnCompleteLevel(const CompleteLevelEvent&) { Hide(); }
void BannerController::OnNewGame(const NewGameEvent&) { ShowIfActive(); }
void BannerController::OnMenuSceneInitialized(const MenuSceneInitializedEvent&) { Hide(); }
// Shows nothing itself; an entry left by a popup that never raised the banner would otherwise keep
// it down in the next scene.
void BannerController::OnSceneChanged() { bannerLowerers.clear(); }

}  // namespace Game
