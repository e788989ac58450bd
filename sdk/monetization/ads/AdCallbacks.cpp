#include "sdk/monetization/ads/AdCallbacks.h"

#include "platform/engine/Application.h"
#include "platform/engine/Subscription.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/listeners/SceneUnload.h"

namespace Lanmere::Corvane::Monetization {
namespace {

struct AdCallbackLists {
    ListenerList<void(float)> onRewardedAdLoaded;
    ListenerList<void(float)> onRewardedAdLoadPersistent;
    ListenerList<void(float)> onInterstitialAdLoaded;
    ListenerList<void(float)> onInterstitialAdLoadPersistent;
    ListenerList<void(float)> onRewardedInterstitialAdLoaded;
    ListenerList<void(float)> onRewardedInterstitialAdLoadPersistent;
    ListenerList<void()> onRewardedAdDismissed;
    ListenerList<void()> onRewardedAdDismissedPersistent;
    ListenerList<void()> onInterstitialAdDismissed;
    ListenerList<void()> onInterstitialAdDismissedPersistent;
    ListenerList<void()> onRewardedInterstitialAdDismissed;
    ListenerList<void()> onRewardedInterstitialAdDismissedPersistent;
    Platform::Engine::Subscription sceneUnloaded;
    const Platform::Engine::Application* subscribedApp = nullptr;
};

AdCallbackLists& TheAdCallbackLists() {
    static AdCallbackLists lists;
    return lists;
}

void EmptySceneScopedAdCallbacks() {
    AdCallbackLists& lists = TheAdCallbackLists();
    lists.onRewardedAdLoaded = {};
    lists.onInterstitialAdLoaded = {};
    lists.onRewardedInterstitialAdLoaded = {};
    lists.onRewardedAdDismissed = {};
    lists.onInterstitialAdDismissed = {};
    lists.onRewardedInterstitialAdDismissed = {};
}

// The lists, following the scene unloads of the running application from the first use on.
AdCallbackLists& UsedAdCallbackLists() {
    AdCallbackLists& lists = TheAdCallbackLists();
    const auto* app = Platform::Engine::Application::TryCurrent();
    if (app != nullptr && app != lists.subscribedApp) {
        lists.subscribedApp = app;
        lists.sceneUnloaded = Tools::Internal::OnEverySceneUnload(&EmptySceneScopedAdCallbacks);
    }
    return lists;
}

}  // namespace

#define CORVANE_AD_CALLBACK_LIST(Add, Remove, Type, list)                                         \
    void AdCallbacks::Add(const Type& listener) { UsedAdCallbackLists().list += listener; }      \
    void AdCallbacks::Remove(const Type& listener) { UsedAdCallbackLists().list -= listener; }

CORVANE_AD_CALLBACK_LIST(AddRewardedAdLoadListener, RemoveRewardedAdLoadListener, EcpmListener, onRewardedAdLoaded)
CORVANE_AD_CALLBACK_LIST(AddRewardedInterAdLoadListener, RemoveRewardedInterAdLoadListener, EcpmListener,
                         onRewardedInterstitialAdLoaded)
CORVANE_AD_CALLBACK_LIST(AddPersistentRewardedAdLoadListener, RemovePersistentRewardedAdLoadListener, EcpmListener,
                         onRewardedAdLoadPersistent)
CORVANE_AD_CALLBACK_LIST(AddPersistentInterstitialAdLoadListener, RemovePersistentInterstitialAdLoadListener, EcpmListener,
                         onInterstitialAdLoadPersistent)
CORVANE_AD_CALLBACK_LIST(AddPersistentRewardedInterAdLoadListener, RemovePersistentRewardedInterAdLoadListener, EcpmListener,
                         onRewardedInterstitialAdLoadPersistent)
CORVANE_AD_CALLBACK_LIST(AddRewardedAdDismissedListener, RemoveRewardedAdDismissedListener, Action, onRewardedAdDismissed)
CORVANE_AD_CALLBACK_LIST(AddInterstitialAdDismissedListener, RemoveInterstitialAdDismissedListener, Action,
                         onInterstitialAdDismissed)
CORVANE_AD_CALLBACK_LIST(AddRewardedInterAdDismissedListener, RemoveRewardedInterAdDismissedListener, Action,
                         onRewardedInterstitialAdDismissed)
CORVANE_AD_CALLBACK_LIST(AddPersistentRewardedAdDismissedListener, RemovePersistentRewardedAdDismissedListener, Action,
                         onRewardedAdDismissedPersistent)
CORVANE_AD_CALLBACK_LIST(AddPersistentInterstitialAdDismissedListener, RemovePersistentInterstitialAdDismissedListener,
                         Action, onInterstitialAdDismissedPersistent)
CORVANE_AD_CALLBACK_LIST(AddPersistentRewardedInterAdDismissedListener, RemovePersistentRewardedInterAdDismissedListener,
                         Action, onRewardedInterstitialAdDismissedPersistent)

#undef CORVANE_AD_CALLBACK_LIST

void AdCallbacks::NotifyRewardedAdLoaded(float revenue) {
    const AdCallbackLists& lists = UsedAdCallbackLists();
    Tools::Internal::SafeInvoke(lists.onRewardedAdLoaded, revenue);
    Tools::Internal::SafeInvoke(lists.onRewardedAdLoadPersistent, revenue);
    Tools::Internal::SafeInvoke(lists.onRewardedInterstitialAdLoaded, revenue);
    Tools::Internal::SafeInvoke(lists.onRewardedInterstitialAdLoadPersistent, revenue);
}

void AdCallbacks::NotifyInterstitialAdLoaded(float revenue) {
    const AdCallbackLists& lists = UsedAdCallbackLists();
    Tools::Internal::SafeInvoke(lists.onInterstitialAdLoaded, revenue);
    Tools::Internal::SafeInvoke(lists.onInterstitialAdLoadPersistent, revenue);
    Tools::Internal::SafeInvoke(lists.onRewardedInterstitialAdLoaded, revenue);
    Tools::Internal::SafeInvoke(lists.onRewardedInterstitialAdLoadPersistent, revenue);
}

void AdCallbacks::NotifyRewardedAdDismissed() {
    const AdCallbackLists& lists = UsedAdCallbackLists();
    Tools::Internal::SafeInvoke(lists.onRewardedAdDismissed);
    Tools::Internal::SafeInvoke(lists.onRewardedAdDismissedPersistent);
}

void AdCallbacks::NotifyInterstitialAdDismissed() {
    const AdCallbackLists& lists = UsedAdCallbackLists();
    Tools::Internal::SafeInvoke(lists.onInterstitialAdDismissed);
    Tools::Internal::SafeInvoke(lists.onInterstitialAdDismissedPersistent);
}

void AdCallbacks::ResetForTests() { TheAdCallbackLists() = AdCallbackLists{}; }

}  // namespace Lanmere::Corvane::Monetization
