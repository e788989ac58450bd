#include "sdk/monetization/ads/FullscreenAdConfig.h"

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct AdConfigState {
    FullscreenAdConfig::InterConfig inter;        // _interConfig
    FullscreenAdConfig::BGInterConfig background;  // _bgInterConfig
};

AdConfigState& TheFullscreenAdConfigState() {
    static AdConfigState state;
    return state;
}

}  // namespace

void FullscreenAdConfig::Refresh() {
    using GameData::RemoteConfigManager;
    TheFullscreenAdConfigState().inter = RemoteConfigManager::GetJsonClass(INTER_CONFIG_KEY, InterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
    TheFullscreenAdConfigState().background =
        RemoteConfigManager::GetJsonClass(BACKGROUND_INTER_CONFIG_KEY, BGInterConfig{}, Tools::CorvaneJson::BINDING_FLAGS);
}

bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return TheFullscreenAdConfigState().inter.firstSessionSkip; }

std::int32_t FullscreenAdConfig::BackgroundInterConfig::Timeout() { return TheFullscreenAdConfigState().background.timeout; }

void FullscreenAdConfig::ResetForTests() { TheFullscreenAdConfigState() = AdConfigState{}; }

}  // namespace Lanmere::Corvane::Monetization
