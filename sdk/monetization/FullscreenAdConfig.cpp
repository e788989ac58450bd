#include "sdk/monetization/FullscreenAdConfig.h"

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct AdConfigState {
    FullscreenAdConfig::InterConfig inter;        // _interConfig
    FullscreenAdConfig::BGInterConfig background;  // _bgInterConfig
};

AdConfigState& State() {
    static AdConfigState state;
    return state;
}

}  // namespace

void FullscreenAdConfig::Refresh() {
    using GameData::RemoteConfigManager;
    State().inter = RemoteConfigManager::GetJsonClass(INTER_CONFIG_KEY, InterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
    State().background =
        RemoteConfigManager::GetJsonClass(BACKGROUND_INTER_CONFIG_KEY, BGInterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
}

bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return State().inter.firstSessionSkip; }

std::int32_t FullscreenAdConfig::BackgroundInterConfig::Timeout() { return State().background.timeout; }

void FullscreenAdConfig::ResetForTests() { State() = AdConfigState{}; }

}  // namespace Lanmere::Corvane::Monetization
