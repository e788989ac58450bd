/*
 * Fills each ad slot with a generic placeholder: an activation makes a new object, hands its
 * ownership to the base class through the setter and reports success.
 */
#include "sdk/monetization/ads/AdManagerPlaceholder.h"

#include <memory>

#include "sdk/core/logging/Log.h"
#include "sdk/monetization/ads/AdPlaceholders.h"

namespace Lanmere::Corvane::Monetization::Internal {

AdManagerPlaceholder::AdManagerPlaceholder() = default;
AdManagerPlaceholder::~AdManagerPlaceholder() = default;

void AdManagerPlaceholder::InitializeSDK() {
    // The flag is inherited and is set before logging, so initialization takes effect once per
    // manager object.
    if (initInvoked_) return;
    initInvoked_ = true;
    Core::Log::Info("ADS", "Ad manager placeholder initialized.");
}

bool AdManagerPlaceholder::ActivateBannerComponent() {
    SetBannerComponent(std::make_unique<BannerPlaceholder>());
    return true;
}

bool AdManagerPlaceholder::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<InterstitialPlaceholder>());
    return true;
}

// Returns true although this component's Show answers NotReady: the result tells that a component
// was installed, not that an ad can be shown.
bool AdManagerPlaceholder::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<RewardedPlaceholder>());
    return true;
}

}  // namespace Lanmere::Corvane::Monetization::Internal
