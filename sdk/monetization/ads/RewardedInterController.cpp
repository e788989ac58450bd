/*
 * Routes a rewarded request to the interstitial or the rewarded facade by comparing the eCPMs the
 * two hold at that moment. NextIsInterstitial makes the choice, and Show, TimeSinceLastImpression
 * and LoadedAdEcpm ask it afresh on every call, so two calls in a row can answer for different
 * ads. The coefficient is the only state here; the constructor and the remote fetch listener set
 * it.
 */
#include "sdk/monetization/ads/RewardedInterController.h"

#include <cstdint>
#include <utility>

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal {

// Built once even under concurrent first calls, and never deleted, so static destruction at exit
// cannot take it from a late caller.
RewardedInterController& RewardedInterController::Instance() {
    static RewardedInterController* const instance = new RewardedInterController;
    return *instance;
}

RewardedInterController::RewardedInterController() {
    // Read before listening, so the coefficient is set without waiting for a fetch.
    SetInterstitialCoefficient();
    GameData::RemoteConfigManager::AddFetchListener(
        CORVANE_LISTENER(this, &RewardedInterController::SetInterstitialCoefficient));
}

RewardedInterController::~RewardedInterController() {
    GameData::RemoteConfigManager::RemoveFetchListener(
        CORVANE_LISTENER(this, &RewardedInterController::SetInterstitialCoefficient));
}

void RewardedInterController::SetInterstitialCoefficient() {
    _interCoefficient = GameData::RemoteConfigManager::GetFloatValue(INTER_COEFFICIENT, DEFAULT_INTER_COEFFICIENT);
}

// A missing facade counts as 0, and a tie goes to the rewarded ad. With coefficient 999, an
// interstitial at 12.0 beats a rewarded ad at 0.01 (9.99) but loses to one at 0.02 (19.98). While
// eCPMs and coefficient are not negative, true implies a non-null interstitial facade; the callers
// dereference it on that ground.
bool RewardedInterController::NextIsInterstitial() const {
    const IInterstitialController* inter = Ads::Interstitial();
    const IRewardedController* rewarded = Ads::RewardedVideo();
    const double interEcpm = inter != nullptr ? inter->LoadedAdEcpm() : 0.0;
    const double rewardedEcpm = rewarded != nullptr ? rewarded->LoadedAdEcpm() : 0.0;
    return interEcpm > rewardedEcpm * static_cast<double>(_interCoefficient);
}

bool RewardedInterController::IsReady() const {
    const IInterstitialController* inter = Ads::Interstitial();
    const IRewardedController* rewarded = Ads::RewardedVideo();
    return (inter != nullptr && inter->IsReady()) || (rewarded != nullptr && rewarded->IsReady());
}

float RewardedInterController::TimeSinceLastImpression() const {
    if (NextIsInterstitial()) return Ads::Interstitial()->TimeSinceLastImpression();
    const IRewardedController* rewarded = Ads::RewardedVideo();
    return rewarded != nullptr ? rewarded->TimeSinceLastImpression() : 0.0f;
}

double RewardedInterController::LoadedAdEcpm() const {
    if (NextIsInterstitial()) return Ads::Interstitial()->LoadedAdEcpm();
    const IRewardedController* rewarded = Ads::RewardedVideo();
    return rewarded != nullptr ? rewarded->LoadedAdEcpm() : 0.0;
}

void RewardedInterController::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) {
    if (NextIsInterstitial()) {
        // A rewarded request: no level, cooldown or no-ads gate, and the cooldown of ordinary
        // interstitials is left as it was.
        AdConditionModifier modifier;
        modifier.MinimumLevel = 0;
        modifier.Cooldown = 0;
        modifier.IgnoreNoAds = true;
        modifier.ResetCooldown = false;
        auto relay = [callback = std::move(callback)](AdAttemptResult result) {
            // The two enums share their numbers, so the code passes through by value: 1 arrives as
            // Success.
            if (callback) callback(static_cast<RewardedAttemptResult>(static_cast<std::int32_t>(result)));
        };
        Ads::Interstitial()->Show(screen, reason, std::move(relay), modifier);
    } else if (IRewardedController* rewarded = Ads::RewardedVideo()) {
        rewarded->Show(screen, reason, std::move(callback));
    } else if (callback) {
        // No rewarded rule is active at all.
        Tools::Internal::SafeInvoke(Listener<void(RewardedAttemptResult)>::FromCallable(callback, "callback"),
                                    RewardedAttemptResult::NotReady);
    }
    Ads::SetLastShownFullscreenAdType(AdType::RewardedInter);
}

}  // namespace Lanmere::Corvane::Monetization::Internal
