/*
 * Chooses, on each load of a banner, interstitial or rewarded ad, whether the real controller or a
 * placeholder answers the game. The Load methods test their gates in a fixed order, the first
 * match deciding, and end either in a placeholder that stands for the reason or in the matching
 * Activate method. The Activate methods first reuse the controller stored in the slot and only
 * otherwise ask for a new one. The slots keep their state between calls, so a load can be repeated
 * when the input of a gate changes.
 */
#include "sdk/monetization/ads/BaseAdManager.h"

#include "sdk/admin/SuperUser.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/monetization/ads/AdPlaceholders.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

// The first session ever, with the full-screen configuration's first-session skip on.
bool FirstSessionSkipApplies() {
    if (!Core::SessionTracker::IsFirstSessionEver()) return false;
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    // Without a configuration instance the skip does not apply, and the interstitial goes on to
    // its other gates.
    return data != nullptr && data->GetFirstSessionSkip();
}

}  // namespace

void BaseAdManager::LoadBannerComponent() {
    if (Tools::PlayPassManager::IsActive()) {
        banner_.Install<BannerPlayPassPlaceholder>();
        return;
    }
    // A forced status overrides both the no-ads flag and the level and day conditions below:
    // forced on activates the banner even for a no-ads user.
    if (Admin::SuperUser::HasForcedAdsStatus()) {
        if (Admin::SuperUser::GetForcedAds()) {
            ActivateBanner();
        } else {
            banner_.Install<BannerVipPlaceholder>();
        }
        return;
    }
    if (Core::UserData::HasNoAds()) {
        banner_.Install<BannerVipPlaceholder>();
        return;
    }
    const std::int32_t level = Core::UserData::GetProgress();
    const std::int32_t days = Core::SessionTracker::DaysSinceFirstOpen();
    const std::int32_t minLevel = Ads::BannerMinimumLevel();
    const std::int32_t minDays = Ads::BannerMinimumDays();
    // With minLevel 5 and minDays 2, a player at level 7 on day 0 gets the banner under OR logic
    // but BannerInsufficientDaysPlaceholder under AND. When the OR test fails, the days are short
    // as well, so BannerLLPlaceholder is reached only under AND logic, with the days met and the
    // level short.
    if (Ads::IsBannerConstraintLogicOr() && (level >= minLevel || days >= minDays)) {
        ActivateBanner();
    } else if (days < minDays) {
        banner_.Install<BannerInsufficientDaysPlaceholder>();
    } else if (level >= minLevel) {
        ActivateBanner();
    } else {
        banner_.Install<BannerLLPlaceholder>();
    }
}

void BaseAdManager::LoadInterstitialComponent() {
    if (Tools::PlayPassManager::IsActive()) {
        interstitial_.Install<InterstitialPlayPassPlaceholder>();
        return;
    }
    const bool skipFirstSession = FirstSessionSkipApplies();
    if (Admin::SuperUser::HasForcedAdsStatus() || skipFirstSession) {
        // The skip is tested first, so in the first session it wins even over a forced status.
        if (skipFirstSession) {
            interstitial_.Install<InterstitialFirstSessionPlaceholder>();
        } else {
            ActivateInterstitial();
        }
        return;
    }
    using Config = FullscreenAdConfig::InterstitialConfig;
    // With MinLevel() at 10, progress 9 already passes; LowLevelInterstitialPreparation() lets any
    // progress pass.
    const bool levelOk = Core::UserData::GetProgress() >= Config::MinLevel() - 1 || Ads::LowLevelInterstitialPreparation();
    const std::int32_t days = Core::SessionTracker::DaysSinceFirstOpen();
    const std::int32_t minDays = Config::MinRequiredDays();
    if (Ads::IsInterConstraintLogicOr() && (days >= minDays || levelOk)) {
        ActivateInterstitial();
    } else if (days < minDays) {
        interstitial_.Install<InterstitialInsufficientDaysPlaceholder>();
    } else if (levelOk) {
        ActivateInterstitial();
    } else {
        interstitial_.Install<InterstitialLLPlaceholder>();
    }
}

void BaseAdManager::LoadRewardedComponent() {
    if (Tools::PlayPassManager::IsActive()) {
        rewarded_.Install<RewardedPlayPassPlaceholder>();
    } else {
        ActivateRewarded();
    }
}

void BaseAdManager::ActivateBanner() {
    // The slot never gives up a stored controller, so this pointer stays valid across
    // AssignStored(). The ids are refreshed even when the controller was already active and the
    // switch does nothing.
    if (BaseBannerController* stored = banner_.Stored()) {
        banner_.AssignStored();
        stored->RefreshAdUnitIds();
        return;
    }
    if (!ActivateBannerComponent()) {
        banner_.Install<BannerPlaceholder>();
        return;
    }
    // The cast gives null for a component not derived from BaseBannerController, which is then
    // left as it was assigned.
    if (auto* controller = dynamic_cast<BaseBannerController*>(banner_.Active())) controller->Initialize();
}

void BaseAdManager::ActivateInterstitial() {
    if (BaseInterstitialController* stored = interstitial_.Stored()) {
        interstitial_.AssignStored();
        stored->RefreshAdUnitIds();
        return;
    }
    if (!ActivateInterstitialComponent()) {
        // Install() keeps an InterstitialPlaceholder that is already active, so repeated failing
        // loads do not build a new one.
        interstitial_.Install<InterstitialPlaceholder>();
        return;
    }
    if (auto* controller = dynamic_cast<BaseInterstitialController*>(interstitial_.Active())) controller->Initialize();
}

void BaseAdManager::ActivateRewarded() {
    if (BaseRewardedController* stored = rewarded_.Stored()) {
        rewarded_.AssignStored();
        stored->RefreshAdUnitIds();
        return;
    }
    if (!ActivateRewardedVideoComponent()) {
        rewarded_.Install<RewardedPlaceholder>();
        return;
    }
    if (auto* controller = dynamic_cast<BaseRewardedController*>(rewarded_.Active())) controller->Initialize();
}

}  // namespace Lanmere::Corvane::Monetization::Internal
