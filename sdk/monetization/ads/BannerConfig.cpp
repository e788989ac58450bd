/*
 * Keeps the current banner settings in one function-local record that Refresh replaces and the
 * accessors read. Until the first Refresh they answer with the defaults of BannerConfigInternal.
 */
#include "sdk/monetization/ads/BannerConfig.h"

#include "sdk/analytics/RemoteConfigManager.h"

namespace Lanmere::Corvane::Monetization {
namespace {

BannerConfigInternal& TheBannerConfig() {
    static BannerConfigInternal config;
    return config;
}

}  // namespace

void BannerConfig::Refresh() {
    // The current record is passed as the fallback and then overwritten by the result, so repeated
    // refreshes build on the last settings in force, not on the defaults.
    TheBannerConfig() = GameData::RemoteConfigManager::GetJsonClass(RC_KEY, TheBannerConfig());
}

std::int32_t BannerConfig::BannerTimer() { return TheBannerConfig().bannerTimer; }
bool BannerConfig::AdaptiveBanner() { return TheBannerConfig().adaptiveBanner; }
// Refers to the live record, whose contents change at the next Refresh; copy the value to keep it.
const BlockedAreaConfig& BannerConfig::BannerBlocker() { return TheBannerConfig().bannerBlocker; }
std::int32_t BannerConfig::BannerMinLevel() { return TheBannerConfig().bannerMinLevel; }
std::int32_t BannerConfig::BannerMinDays() { return TheBannerConfig().bannerMinDays; }
const std::string& BannerConfig::ConstraintConfig() { return TheBannerConfig().constraintConfig; }
bool BannerConfig::BannerShift() { return TheBannerConfig().bannerShift; }
std::int32_t BannerConfig::BannerShiftRange() { return TheBannerConfig().bannerShiftRange; }
bool BannerConfig::BannerRefreshOnClick() { return TheBannerConfig().bannerRefreshOnClick; }
bool BannerConfig::DestroyOnRotate() { return TheBannerConfig().destroyOnRotate; }
const BannerBackgroundConfig& BannerConfig::BannerBackground() { return TheBannerConfig().bannerBackground; }

void BannerConfig::ResetForTests() { TheBannerConfig() = BannerConfigInternal{}; }

}  // namespace Lanmere::Corvane::Monetization
