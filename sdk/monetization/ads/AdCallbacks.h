#pragma once

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Monetization {

// The listener lists through which any code learns that a full-screen ad was loaded or dismissed,
// without holding a controller. Each event has a scene-scoped list, emptied at every scene unload
// (followed from the first use), and a persistent list ("Persistent" in its operations' names).
// A load listener receives the loaded ad's revenue per impression as the mediation reports it,
// narrowed to a float. Adding a listener twice calls it twice; removing an absent one changes
// nothing. The controllers raise the lists through the Notify operations; every list is called
// through SafeInvoke, so a failing listener stops neither the rest of its list nor the lists after
// it. Nothing raises the two rewarded-interstitial dismissed lists: a rewarded interstitial shows an
// interstitial or a rewarded ad, whose own dismissed lists are raised. Main thread.
class AdCallbacks {
public:
    using EcpmListener = Platform::Listener<void(float)>;
    using Action = Platform::Listener<void()>;

    AdCallbacks() = delete;

    // Scene-scoped OnRewardedAdLoaded.
    static void AddRewardedAdLoadListener(const EcpmListener& listener);
    static void RemoveRewardedAdLoadListener(const EcpmListener& listener);
    // Scene-scoped OnRewardedInterstitialAdLoaded.
    static void AddRewardedInterAdLoadListener(const EcpmListener& listener);
    static void RemoveRewardedInterAdLoadListener(const EcpmListener& listener);
    static void AddPersistentRewardedAdLoadListener(const EcpmListener& listener);
    static void RemovePersistentRewardedAdLoadListener(const EcpmListener& listener);
    static void AddPersistentInterstitialAdLoadListener(const EcpmListener& listener);
    static void RemovePersistentInterstitialAdLoadListener(const EcpmListener& listener);
    static void AddPersistentRewardedInterAdLoadListener(const EcpmListener& listener);
    static void RemovePersistentRewardedInterAdLoadListener(const EcpmListener& listener);

    static void AddRewardedAdDismissedListener(const Action& listener);
    static void RemoveRewardedAdDismissedListener(const Action& listener);
    static void AddInterstitialAdDismissedListener(const Action& listener);
    static void RemoveInterstitialAdDismissedListener(const Action& listener);
    static void AddRewardedInterAdDismissedListener(const Action& listener);
    static void RemoveRewardedInterAdDismissedListener(const Action& listener);
    static void AddPersistentRewardedAdDismissedListener(const Action& listener);
    static void RemovePersistentRewardedAdDismissedListener(const Action& listener);
    static void AddPersistentInterstitialAdDismissedListener(const Action& listener);
    static void RemovePersistentInterstitialAdDismissedListener(const Action& listener);
    static void AddPersistentRewardedInterAdDismissedListener(const Action& listener);
    static void RemovePersistentRewardedInterAdDismissedListener(const Action& listener);

    // A rewarded ad loaded: OnRewardedAdLoaded, OnRewardedAdLoadPersistent, then the two
    // rewarded-interstitial load lists, in this order, with the same value.
    static void NotifyRewardedAdLoaded(float revenue);
    // An interstitial loaded: OnInterstitialAdLoaded, OnInterstitialAdLoadPersistent, then the two
    // rewarded-interstitial load lists.
    static void NotifyInterstitialAdLoaded(float revenue);
    // A rewarded ad closed: OnRewardedAdDismissed, then OnRewardedAdDismissedPersistent.
    static void NotifyRewardedAdDismissed();
    // An interstitial dismissed: OnInterstitialAdDismissed, then OnInterstitialAdDismissedPersistent.
    static void NotifyInterstitialAdDismissed();

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
