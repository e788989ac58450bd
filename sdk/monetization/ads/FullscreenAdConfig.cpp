/*
 * Holds the current interstitial and background-interstitial settings and works out the
 * level-dependent waiting times from them. Both records live in one static state that starts with
 * the structs' defaults and is filled from remote config by Refresh; the getters read that state
 * and do not fetch. The first use through a getter or Refresh also registers a listener, after
 * which user-property changes refresh both records. Cooldown and RequiredBackgroundTime share
 * LevelSteps to turn a level into a number of changes.
 */
#include "sdk/monetization/ads/FullscreenAdConfig.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct AdConfigState {
    FullscreenAdConfig::InterConfig inter;         // _interConfig
    FullscreenAdConfig::BGInterConfig background;  // _bgInterConfig
    bool followsUserProperties = false;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
AdConfigState& TheFullscreenAdConfigState() {
    static AdConfigState state;
    return state;
}

// The state, following user-property changes from the first use on.
AdConfigState& UsedAdConfigState() {
    AdConfigState& state = TheFullscreenAdConfigState();
    if (!state.followsUserProperties) {
        // Set before the listener is added, so that a call coming back here during the
        // registration would not register a second time.
        state.followsUserProperties = true;
        GameData::Analytics::AddUserPropertyChangeListener(
            Platform::MakeListener(&FullscreenAdConfig::RefreshForUserProperty, "RefreshForUserProperty"));
    }
    return state;
}

// The reference is to the static state: it stays valid, but the next Refresh changes what it
// shows.
const FullscreenAdConfig::InterConfig& CurrentInterConfig() { return UsedAdConfigState().inter; }
const FullscreenAdConfig::BGInterConfig& CurrentBGInterConfig() { return UsedAdConfigState().background; }

}  // namespace

void FullscreenAdConfig::Refresh() {
    using GameData::RemoteConfigManager;
    AdConfigState& state = UsedAdConfigState();
    // The fallback is a fresh InterConfig{}, not the values held now, and the result replaces the
    // whole record.
    state.inter = RemoteConfigManager::GetJsonClass(INTER_CONFIG_KEY, InterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
    state.background =
        RemoteConfigManager::GetJsonClass(BACKGROUND_INTER_CONFIG_KEY, BGInterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
}

// The property's name is ignored: a change to one property reads both records again.
void FullscreenAdConfig::RefreshForUserProperty(std::string_view) { Refresh(); }

// Counts how many times the per-level change applies: level 23 with period 5 gives 4. Period 0
// switches the change off and avoids dividing by zero; period -1 gives minus the level, so level 7
// counts as -7 and the change works in the opposite direction.
std::int32_t FullscreenAdConfig::LevelSteps(std::int32_t level, std::int32_t period) {
    if (period == 0) return 0;
    if (period == -1) return -level;
    return level / period;
}

using InterstitialConfigOfAds = FullscreenAdConfig::InterstitialConfig;
std::int32_t InterstitialConfigOfAds::MinLevel() { return CurrentInterConfig().minLevel; }
std::int32_t InterstitialConfigOfAds::MinRequiredDays() { return CurrentInterConfig().minRequiredDays; }
std::int32_t InterstitialConfigOfAds::DefaultInterval() { return CurrentInterConfig().defaultInterval; }
// Returns a reference into the shared state, so a caller that needs the text beyond the next
// Refresh has to copy it.
const std::string& InterstitialConfigOfAds::ConstraintLogic() { return CurrentInterConfig().constraintLogic; }
std::int32_t InterstitialConfigOfAds::IntervalChange() { return CurrentInterConfig().intervalChange; }
std::int32_t InterstitialConfigOfAds::IntervalChangeLevelPeriod() { return CurrentInterConfig().intervalChangeLevelPeriod; }
std::int32_t InterstitialConfigOfAds::LevelInterval() { return CurrentInterConfig().levelInterval; }
std::int32_t InterstitialConfigOfAds::MinimumInterval() { return CurrentInterConfig().minimumInterval; }
bool InterstitialConfigOfAds::FirstSessionSkip() { return CurrentInterConfig().firstSessionSkip; }
std::int32_t InterstitialConfigOfAds::MaxInterPerSession() { return CurrentInterConfig().maxInterPerSession; }
bool InterstitialConfigOfAds::ResetCooldownAfterRewarded() { return CurrentInterConfig().resetCooldownAfterRewarded; }
bool InterstitialConfigOfAds::DisableB2B() { return CurrentInterConfig().disableB2B; }

// The default interval plus the change per step, never below the minimum. With default 60, change
// -5, period 10 and minimum 40, level 23 gives 60 - 10 = 50, while level 70 gives 25 and is raised
// to 40. The sum is done in 64 bits, where the product of two 32-bit values fits, and is brought
// back into 32-bit range at the end.
std::int32_t InterstitialConfigOfAds::Cooldown(std::int32_t level) {
    const InterConfig& config = CurrentInterConfig();
    const std::int64_t paced = static_cast<std::int64_t>(config.defaultInterval) +
                               static_cast<std::int64_t>(config.intervalChange) *
                                   LevelSteps(level, config.intervalChangeLevelPeriod);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::max<std::int64_t>(config.minimumInterval, paced),
                                                              INT32_MIN, INT32_MAX));
}

using BackgroundConfigOfAds = FullscreenAdConfig::BackgroundInterConfig;
std::int32_t BackgroundConfigOfAds::RequiredTime() { return CurrentBGInterConfig().requiredTime; }
std::int32_t BackgroundConfigOfAds::RequiredTimeChange() { return CurrentBGInterConfig().requiredTimeChange; }
std::int32_t BackgroundConfigOfAds::RequiredTimeChangeLevelPeriod() { return CurrentBGInterConfig().requiredTimeChangeLevelPeriod; }
std::int32_t BackgroundConfigOfAds::MinimumRequiredTime() { return CurrentBGInterConfig().minimumRequiredTime; }
std::int32_t BackgroundConfigOfAds::MaximumRequiredTime() { return CurrentBGInterConfig().maximumRequiredTime; }
std::int32_t BackgroundConfigOfAds::MinimumLevel() { return CurrentBGInterConfig().minimumLevel; }
std::int32_t BackgroundConfigOfAds::Timeout() { return CurrentBGInterConfig().timeout; }
// Also a reference into the shared state; Refresh replaces the set's contents, so iterators into
// it must not be kept across one.
const std::set<std::string>& BackgroundConfigOfAds::RestrictedScenes() { return CurrentBGInterConfig().restrictedScenes; }
bool BackgroundConfigOfAds::PreBgInterScreenEnabled() { return CurrentBGInterConfig().preBgInterScreenEnabled; }

std::int32_t BackgroundConfigOfAds::RequiredBackgroundTime(std::int32_t level) {
    const BGInterConfig& config = CurrentBGInterConfig();
    std::int64_t required = static_cast<std::int64_t>(config.requiredTime) +
                            static_cast<std::int64_t>(config.requiredTimeChange) *
                                LevelSteps(level, config.requiredTimeChangeLevelPeriod);
    // The sign of the change picks the single bound that applies: a negative change is held up by
    // the minimum, a zero or positive one held down by the maximum. From 30 with 3 steps, a change
    // of 10 gives 60, cut to 50 by a maximum of 50; a change of -10 gives 0, raised to 15 by a
    // minimum of 15.
    required = config.requiredTimeChange < 0 ? std::max<std::int64_t>(required, config.minimumRequiredTime)
                                             : std::min<std::int64_t>(required, config.maximumRequiredTime);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(required, INT32_MIN, INT32_MAX));
}

// The name has to match exactly, upper and lower case included.
bool BackgroundConfigOfAds::IsRestricted(std::string_view sceneName) {
    const auto& scenes = CurrentBGInterConfig().restrictedScenes;
    return scenes.find(std::string(sceneName)) != scenes.end();
}

// Without a running application there is no active scene to ask for, and the answer is false.
bool BackgroundConfigOfAds::IsActiveSceneRestricted() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && IsRestricted(app->Scenes().ActiveSceneName());
}

// Also clears followsUserProperties, so the next use registers the listener again.
void FullscreenAdConfig::ResetForTests() { TheFullscreenAdConfigState() = AdConfigState{}; }

}  // namespace Lanmere::Corvane::Monetization
