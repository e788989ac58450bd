#pragma once

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Monetization {

// Ad load notices with the loaded ad's eCPM. This build has no mediation: the notices come only from
// the Notify calls (tests, and the ad layer once it exists). Persistent listeners stay until removed;
// each is called through SafeInvoke. Main thread.
class AdCallbacks {
public:
    using EcpmListener = Platform::Listener<void(float)>;

    AdCallbacks() = delete;

    static void AddPersistentRewardedAdLoadListener(const EcpmListener& listener);
    static void RemovePersistentRewardedAdLoadListener(const EcpmListener& listener);
    static void AddPersistentInterstitialAdLoadListener(const EcpmListener& listener);
    static void RemovePersistentInterstitialAdLoadListener(const EcpmListener& listener);

    // A rewarded (interstitial) ad loaded with this eCPM.
    static void NotifyRewardedAdLoaded(float ecpm);
    static void NotifyInterstitialAdLoaded(float ecpm);

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
