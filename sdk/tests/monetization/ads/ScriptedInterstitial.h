#pragma once

#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/tests/monetization/ads/ScriptedFullscreen.h"

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// An interstitial adapter of a test (ScriptedFullscreenController): shows play, fail or are
// dismissed when the test says so.
class ScriptedInterstitialController : public ScriptedFullscreenController<Internal::BaseInterstitialController> {
public:
    ScriptedInterstitialController() : ScriptedFullscreenController(120) {}

    void Play() { OnInterstitialShown(LastId(), "shown"); }
    void Dismiss() { OnInterstitialDismissed("closed"); }
    void FailToPlay() { OnInterstitialFailedToPlay(LastId(), "failed"); }
};

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
