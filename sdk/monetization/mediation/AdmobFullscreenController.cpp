/*
 * Carries a fullscreen ad from request to close for both the interstitial and the rewarded base.
 * RequestInternal hands the SDK's answer to OnAdLoaded on the main thread, which replaces the held
 * ad, subscribes to it and tells the base; ShowInternal passes the ad to the kind's ShowAd, and a
 * close or failed show ends in DestroyAd. The held ad and its load info are shared by these steps
 * and touched on the main thread alone. Differences between the kinds come from the format table
 * and the virtual handlers.
 */
#include "sdk/monetization/mediation/AdmobFullscreenController.h"

#include <utility>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {

// The format is copied before the body runs, which matters because RefreshAdUnitIds reads it. That
// virtual call resolves to this class's version, as the derived part does not exist yet.
template <class Base>
AdmobFullscreenController<Base>::AdmobFullscreenController(const Format& format)
    : _format(format), _alive(std::make_shared<AdmobFullscreenController*>(this)) {
    RefreshAdUnitIds();
}

template <class Base>
AdmobFullscreenController<Base>::~AdmobFullscreenController() {
    *_alive = nullptr;
    // Takes out callbacks still waiting for the SDK, which would otherwise run for a controller
    // that no longer exists.
    for (int token : _initializationEvents) AdmobAdManager::RemoveOnSdkInitialized(token);
    if (_ad) _ad->Destroy();
}

template <class Base>
void AdmobFullscreenController<Base>::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    if (data == nullptr) {
        _adUnitId.clear();
        return;
    }
    // The format holds member-function pointers, so the same code reads the ad unit of either kind
    // from the configuration.
    _adUnitId = _format.multipleMediation() ? (data->*_format.multiMediationAdUnit)() : (data->*_format.adUnit)();
}

template <class Base>
bool AdmobFullscreenController<Base>::InitializedInternal() {
    return AdmobAdManager::IsInitialized();
}

template <class Base>
void AdmobFullscreenController<Base>::SetInitializationEventInternal(std::function<void()> onInitialized) {
    if (const int token = AdmobAdManager::AddOnSdkInitialized(std::move(onInitialized)); token != 0) {
        _initializationEvents.push_back(token);
    }
}

template <class Base>
void AdmobFullscreenController<Base>::OnMainThread(std::weak_ptr<AdmobFullscreenController*> alive,
                                                   std::function<void(AdmobFullscreenController&)> action) {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive = std::move(alive), action = std::move(action)] {
        const auto self = alive.lock();
        if (self && *self != nullptr) action(**self);
    });
}

// The returned function captures the weak reference and not this, so the SDK may keep it past the
// controller's end. It copies its captures on each call and can therefore be called repeatedly.
template <class Base>
std::function<void()> AdmobFullscreenController<Base>::Relay(std::function<void(AdmobFullscreenController&)> action) const {
    return [alive = std::weak_ptr<AdmobFullscreenController*>(_alive), action = std::move(action)] { OnMainThread(alive, action); };
}

template <class Base>
void AdmobFullscreenController<Base>::RequestInternal() {
    using Platform::Services::SecondMediationAd;
    using Platform::Services::SecondMediationError;
    std::weak_ptr<AdmobFullscreenController*> alive = _alive;
    _format.load(_adUnitId, [alive](std::shared_ptr<SecondMediationAd> ad, std::optional<SecondMediationError> error) {
        // The SDK's thread: capture, then go on on the main thread.
        std::optional<std::string> message;
        // A missing ad counts as a failure even without an error, and an error counts even when an
        // ad came with it.
        if (!ad || error) message = error ? error->message : std::string("Unknown error");
        // The ad's ownership travels with the task; mutable lets the task move it on to
        // OnAdLoaded.
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive, ad = std::move(ad), message]() mutable {
            const auto self = alive.lock();
            if (self && *self != nullptr) {
                (*self)->OnAdLoaded(std::move(ad), message);
            } else if (ad) {
                // With no controller left to own it, the ad is released here instead of staying
                // loaded in the SDK.
                ad->Destroy();
            }
        });
    });
}

template <class Base>
void AdmobFullscreenController<Base>::OnAdLoaded(std::shared_ptr<Platform::Services::SecondMediationAd> ad,
                                                 std::optional<std::string> error) {
    // A failed load returns before the held ad is touched, so an earlier ad remains available.
    if (error || !ad) {
        if (ad) ad->Destroy();
        this->FailedToLoad(error.value_or("Unknown error"));
        return;
    }
    // The old ad has to go before the new load info is stored, because DestroyAd may clear that
    // info. On the first load the pointer is null and nothing happens.
    DestroyAd(_ad.get());
    _ad = std::move(ad);
    // Handlers and load info are in place before Loaded is called, so whatever the base does in
    // response, a show included, finds them ready.
    Subscribe(*_ad);
    _loadInfo = AdmobAdManager::GetLoadInfoFromResponse(_ad->GetResponseInfo());
    this->Loaded(_adUnitId, _loadInfo.NetworkName, _loadInfo.Revenue, _loadInfo.LatencyMillis, _loadInfo.CreativeId,
                 "AdMob mediation");
}

template <class Base>
void AdmobFullscreenController<Base>::Subscribe(Platform::Services::SecondMediationAd& ad) {
    using Platform::Services::SecondMediationAd;
    using Platform::Services::SecondMediationAdValue;
    using Platform::Services::SecondMediationError;
    // The handlers run on the SDK's threads and hold the controller only weakly.
    const SecondMediationAd* held = &ad;
    // Weak, since the ad owns these handlers and the controller owns the ad; a strong reference
    // would tie their lifetimes together.
    std::weak_ptr<AdmobFullscreenController*> alive = _alive;
    ad.OnPaid = [alive](const SecondMediationAdValue& value) {
        OnMainThread(alive, [value](AdmobFullscreenController& self) { self.OnPaid(value); });
    };
    ad.OnClicked = [alive] {
        OnMainThread(alive, [](AdmobFullscreenController& self) {
            const AdmobLoadInfo& info = self._loadInfo;
            self.Clicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
        });
    };
    ad.OnOpened = [alive] { OnMainThread(alive, [](AdmobFullscreenController& self) { self.OnOpened(); }); };
    ad.OnClosed = [alive, held] {
        OnMainThread(alive, [held](AdmobFullscreenController& self) {
            // The kind's handler runs first, while the ad and its load info are still there. If
            // another ad has taken its place by then, DestroyAd sees a different address and
            // leaves the new one alone.
            self.OnClosed();
            self.DestroyAd(held);
        });
    };
    ad.OnFailedToShow = [alive, held](const SecondMediationError& error) {
        // Text is copied on arrival, and an empty message is replaced so that the base gets
        // something to report.
        const std::string message = error.message.empty() ? std::string("Unknown error") : error.message;
        OnMainThread(alive, [held, message](AdmobFullscreenController& self) {
            self.OnFailedToShow(message);
            self.DestroyAd(held);
        });
    };
}

// Micros divided by 1000 give the eCPM: 15000 micros are 0.015 of the currency, an eCPM of 15, and
// 0.015 goes to the revenue report. At 0 micros a load revenue of 0.008 yields an estimated eCPM
// of 8 in USD.
template <class Base>
void AdmobFullscreenController<Base>::OnPaid(const Platform::Services::SecondMediationAdValue& value) {
    float ecpm = 0;
    std::string currency;
    std::string precision;
    if (value.valueMicros == 0) {
        ecpm = static_cast<float>(_loadInfo.Revenue * 1000.0);
        currency = "USD";
        precision = "WF_Estimated";
    } else {
        ecpm = static_cast<float>(static_cast<double>(value.valueMicros) / 1000.0);
        currency = value.currencyCode;
        precision = value.precision;
    }
    this->ImpressionTracked(ecpm, Base::ScreenName(), Base::Reason());
    AdmobAdManager::LogRevenueEvents(static_cast<double>(ecpm) / 1000.0, currency, precision, _adUnitId,
                                     _loadInfo.NetworkName, _format.revenueFormat());
}

template <class Base>
void AdmobFullscreenController<Base>::DestroyAd(const Platform::Services::SecondMediationAd* ad) {
    // The argument is compared by address and not dereferenced, so a stale pointer from a queued
    // event is harmless, and a second call for the same ad does nothing.
    if (ad == nullptr || _ad.get() != ad) return;
    _ad->Destroy();
    _ad.reset();
    if (_format.forgetsLoadInfo) _loadInfo = {};
}

template <class Base>
bool AdmobFullscreenController<Base>::IsReadyInternal() {
    return _ad != nullptr && _ad->CanShow();
}

template <class Base>
void AdmobFullscreenController<Base>::ShowInternal() {
    // Asked again because the answer given by IsReadyInternal may have changed since; ShowAd thus
    // receives only an ad that can be shown now.
    if (_ad != nullptr && _ad->CanShow()) ShowAd(*_ad);
}

// The member definitions live in this source file, so each base needs its instantiation here,
// matching the extern declarations in the header. A further base would fail to link without one.
template class AdmobFullscreenController<BaseInterstitialController>;
template class AdmobFullscreenController<BaseRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
