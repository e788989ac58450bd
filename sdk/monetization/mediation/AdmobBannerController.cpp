/*
 * Drives one banner view for the base controller and feeds the view's events back to it.
 * CreateInternal makes the view, subscribes to it and asks for an ad; a load then fills the load
 * info that later click and paid events read. Events cross from the SDK's threads through
 * OnMainThread, which drops them once the controller is gone. Creation, destruction and the queued
 * actions must share the main thread, since the liveness check takes no lock.
 */
#include "sdk/monetization/mediation/AdmobBannerController.h"

#include <utility>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BannerConfig.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {
namespace {

using Platform::Services::SecondMediationAdSize;
using Platform::Services::SecondMediationAdValue;
using Platform::Services::SecondMediationBannerView;
using Platform::Services::SecondMediationError;
using Platform::Services::SecondMediationSdk;

}  // namespace

// _alive holds a pointer back to this controller. Queued actions keep a weak reference to it, and
// the destructor also nulls the pointer, which covers an action that has the shared block locked
// at that moment.
AdmobBannerController::AdmobBannerController() : _alive(std::make_shared<AdmobBannerController*>(this)) {
    RefreshAdUnitIds();
}

AdmobBannerController::~AdmobBannerController() {
    *_alive = nullptr;
    // A callback still waiting for the SDK must not outlive the controller it was registered for;
    // tokens whose callbacks have run erase nothing.
    for (int token : _initializationEvents) AdmobAdManager::RemoveOnSdkInitialized(token);
    if (_bannerView) _bannerView->Destroy();
}

void AdmobBannerController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    // Without configuration the id becomes empty rather than keeping an earlier value. A view
    // already made keeps the id it was created with.
    if (data == nullptr) {
        _adUnitId.clear();
        return;
    }
    _adUnitId = Ads::BannerMultipleMediation() ? data->GetAdMobBannerMultiMediationAdUnit() : data->GetAdMobBannerAdUnit();
}

bool AdmobBannerController::InitializedInternal() { return AdmobAdManager::IsInitialized(); }

void AdmobBannerController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    // Token 0 means the callback has already run, so there is nothing to take out later.
    if (const int token = AdmobAdManager::AddOnSdkInitialized(std::move(onInitialized)); token != 0) {
        _initializationEvents.push_back(token);
    }
}

SecondMediationAdSize AdmobBannerController::ViewSize() {
    // The adaptive setting takes precedence over the device kind; the tablet check counts only for
    // fixed sizes.
    if (BannerConfig::AdaptiveBanner()) return SecondMediationAdSize::AnchoredAdaptive(SecondMediationSdk::ScreenWidth());
    return Tools::NativeData::IsTablet() ? SecondMediationAdSize::Leaderboard() : SecondMediationAdSize::Banner();
}

void AdmobBannerController::CreateInternal() {
    // The old view is destroyed first, so two banners never exist side by side here.
    if (_bannerView) DestroyInternal();
    _bannerView = SecondMediationSdk::CreateBannerView(_adUnitId, ViewSize());
    // Subscribed before the load starts, so that even an immediate answer finds its handlers.
    Subscribe(*_bannerView);
    _bannerView->LoadAd();
}

void AdmobBannerController::LoadInternal() {
    if (!_bannerView) {
        // CreateInternal already loads, so going on to the call below would request twice.
        CreateInternal();
        return;
    }
    _bannerView->LoadAd();
}

void AdmobBannerController::DestroyInternal() {
    if (!_bannerView) return;
    _bannerView->Destroy();  // also takes its six events out
    _bannerView.reset();
    _loadInfo = {};
}

void AdmobBannerController::ShowInternal() {
    if (_bannerView) _bannerView->Show();
}

void AdmobBannerController::HideInternal() {
    if (_bannerView) _bannerView->Hide();
}

void AdmobBannerController::OnMainThread(std::weak_ptr<AdmobBannerController*> alive,
                                         std::function<void(AdmobBannerController&)> action) {
    // The weak reference is locked when the action runs, not when it is queued, because the
    // controller can go in between.
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive = std::move(alive), action = std::move(action)] {
        const auto self = alive.lock();
        if (self && *self != nullptr) action(**self);
    });
}

void AdmobBannerController::Subscribe(SecondMediationBannerView& view) {
    // The handlers run on the SDK's threads and hold the controller only weakly.
    std::weak_ptr<AdmobBannerController*> alive = _alive;
    // Kept for comparison only and never dereferenced, since the view may be gone by the time the
    // action runs.
    const SecondMediationBannerView* held = &view;
    view.OnLoaded = [alive, held] {
        OnMainThread(alive, [held](AdmobBannerController& self) {
            // Drops a load queued by a view that has since been replaced or destroyed. Passing it
            // also proves that _bannerView is not null for the lines below.
            if (self._bannerView.get() != held) return;
            self._loadInfo = AdmobAdManager::GetLoadInfoFromResponse(self._bannerView->GetResponseInfo());
            self.OnBannerShown(self._adUnitId, self._loadInfo.NetworkName, self._loadInfo.Revenue, self._loadInfo.CreativeId,
                               "AdMob mediation");
        });
    };
    view.OnFailedToLoad = [alive](const SecondMediationError& error) {
        // The error is only borrowed for this call, so its text is copied before queuing.
        const std::string message = error.message.empty() ? std::string("Unknown error") : error.message;
        OnMainThread(alive, [message](AdmobBannerController& self) { self.OnBannerFailedToLoad(message); });
    };
    view.OnClicked = [alive] {
        OnMainThread(alive, [](AdmobBannerController& self) {
            const AdmobLoadInfo& info = self._loadInfo;
            self.OnBannerClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
        });
    };
    view.OnPaid = [alive](const SecondMediationAdValue& value) {
        OnMainThread(alive, [value](AdmobBannerController& self) { self.OnPaid(value); });
    };
    view.OnOpened = [alive] { OnMainThread(alive, [](AdmobBannerController& self) { self.OnBannerExpanded(); }); };
    view.OnClosed = [alive] { OnMainThread(alive, [](AdmobBannerController& self) { self.OnBannerCollapsed(); }); };
}

// Works in eCPM, a thousand times the revenue of one impression. A paid value of 2500 micros is
// 0.0025 of the currency, so the eCPM is 2500 / 1000 = 2.5 and 0.0025 is reported. With 0 micros
// the estimate from the load stands in: a revenue of 0.0125 gives 12.5, marked "WF_Estimated" in
// USD.
void AdmobBannerController::OnPaid(const SecondMediationAdValue& value) {
    float ecpm = 0;
    std::string currency = "USD";
    std::string precision = "WF_Estimated";
    if (value.valueMicros == 0) {
        ecpm = static_cast<float>(_loadInfo.Revenue * 1000.0);
    } else {
        ecpm = static_cast<float>(static_cast<double>(value.valueMicros) / 1000.0);
        currency = value.currencyCode;
        precision = value.precision;
    }
    OnBannerImpressionTracked(ecpm, _loadInfo.LatencyMillis);
    // No screen is passed, so the revenue event goes out without screen and reason.
    AdmobAdManager::LogRevenueEvents(static_cast<double>(ecpm) / 1000.0, currency, precision, _adUnitId,
                                     _loadInfo.NetworkName, "Banner");
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
