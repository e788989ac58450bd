// Stand-in: the interstitial controller every mediation adapter derives from, with its loading, showing and gating (comes with the ad controllers)
#pragma once

#include "sdk/monetization/ads/AdComponents.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The interstitial controller base of the mediation adapters. The ad manager base stores the first one an
// adapter assigns as its real controller, initialises it once and afterwards only switches it on
// and off. Main thread.
class BaseInterstitialController : public IInterstitialController {
public:
    // The first start of a new controller; ends with the controller activating itself.
    virtual void Initialize() = 0;
    // Reads the adapter's ad unit ids again (they follow the facade's multi-mediation flags).
    virtual void RefreshAdUnitIds() = 0;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
