#include "sdk/monetization/ads/AdCallbacks.h"

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct Lists {
    ListenerList<void(float)> rewardedLoaded;
    ListenerList<void(float)> interstitialLoaded;
};

Lists& TheLists() {
    static Lists lists;
    return lists;
}

}  // namespace

void AdCallbacks::AddPersistentRewardedAdLoadListener(const EcpmListener& listener) {
    TheLists().rewardedLoaded += listener;
}
void AdCallbacks::RemovePersistentRewardedAdLoadListener(const EcpmListener& listener) {
    TheLists().rewardedLoaded -= listener;
}
void AdCallbacks::AddPersistentInterstitialAdLoadListener(const EcpmListener& listener) {
    TheLists().interstitialLoaded += listener;
}
void AdCallbacks::RemovePersistentInterstitialAdLoadListener(const EcpmListener& listener) {
    TheLists().interstitialLoaded -= listener;
}

void AdCallbacks::NotifyRewardedAdLoaded(float ecpm) { Tools::Internal::SafeInvoke(TheLists().rewardedLoaded, ecpm); }

void AdCallbacks::NotifyInterstitialAdLoaded(float ecpm) {
    Tools::Internal::SafeInvoke(TheLists().interstitialLoaded, ecpm);
}

void AdCallbacks::ResetForTests() { TheLists() = Lists{}; }

}  // namespace Lanmere::Corvane::Monetization
