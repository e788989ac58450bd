#include "sdk/monetization/mediation/AdmobInterstitialController.h"

#include <utility>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {
namespace {

using Platform::Services::SecondMediationAd;
using Platform::Services::SecondMediationAdValue;
using Platform::Services::SecondMediationError;
using Platform::Services::SecondMediationSdk;

constexpr std::string_view kInterstitialMessage = "AdMob mediation";

std::string InterstitialErrorText(const std::optional<SecondMediationError>& error) {
    return error ? error->message : std::string("Unknown error");
}

}  // namespace

AdmobInterstitialController::AdmobInterstitialController()
    : _alive(std::make_shared<AdmobInterstitialController*>(this)) {
    RefreshAdUnitIds();
}

AdmobInterstitialController::~AdmobInterstitialController() {
    *_alive = nullptr;
    for (int token : _initializationEvents) AdmobAdManager::RemoveOnSdkInitialized(token);
    if (_interstitialAd) _interstitialAd->Destroy();
}

void AdmobInterstitialController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    if (data == nullptr) {
        _adUnitId.clear();
        return;
    }
    _adUnitId = Ads::InterstitialMultipleMediation() ? data->GetAdMobInterstitialMultiMediationAdUnit()
                                                     : data->GetAdMobInterstitialAdUnit();
}

bool AdmobInterstitialController::InitializedInternal() { return AdmobAdManager::IsInitialized(); }

void AdmobInterstitialController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    if (const int token = AdmobAdManager::AddOnSdkInitialized(std::move(onInitialized)); token != 0) {
        _initializationEvents.push_back(token);
    }
}

void AdmobInterstitialController::OnMainThread(std::weak_ptr<AdmobInterstitialController*> alive,
                                               std::function<void(AdmobInterstitialController&)> action) {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive = std::move(alive), action = std::move(action)] {
        const auto self = alive.lock();
        if (self && *self != nullptr) action(**self);
    });
}

void AdmobInterstitialController::RequestInternal() {
    std::weak_ptr<AdmobInterstitialController*> alive = _alive;
    SecondMediationSdk::LoadInterstitial(
        _adUnitId, [alive](std::shared_ptr<SecondMediationAd> ad, std::optional<SecondMediationError> error) {
            // The SDK's thread: capture, then go on on the main thread.
            std::optional<std::string> message;
            if (!ad || error) message = InterstitialErrorText(error);
            Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive, ad = std::move(ad), message]() mutable {
                const auto self = alive.lock();
                if (self && *self != nullptr) {
                    (*self)->OnAdLoaded(std::move(ad), message);
                } else if (ad) {
                    ad->Destroy();
                }
            });
        });
}

void AdmobInterstitialController::OnAdLoaded(std::shared_ptr<SecondMediationAd> ad, std::optional<std::string> error) {
    if (error || !ad) {
        if (ad) ad->Destroy();
        OnInterstitialFailedToLoad(error.value_or("Unknown error"));
        return;
    }
    DestroyAd(_interstitialAd.get());
    _interstitialAd = std::move(ad);
    Subscribe(*_interstitialAd);
    _loadInfo = AdmobAdManager::GetLoadInfoFromResponse(_interstitialAd->GetResponseInfo());
    OnInterstitialLoaded(_adUnitId, _loadInfo.NetworkName, _loadInfo.Revenue, _loadInfo.LatencyMillis,
                         _loadInfo.CreativeId, kInterstitialMessage);
}

void AdmobInterstitialController::Subscribe(SecondMediationAd& ad) {
    // The handlers run on the SDK's threads and hold the controller only weakly.
    const SecondMediationAd* held = &ad;
    std::weak_ptr<AdmobInterstitialController*> alive = _alive;
    ad.OnPaid = [alive](const SecondMediationAdValue& value) {
        OnMainThread(alive, [value](AdmobInterstitialController& self) { self.OnPaid(value); });
    };
    ad.OnClicked = [alive] {
        OnMainThread(alive, [](AdmobInterstitialController& self) {
            const AdmobLoadInfo& info = self._loadInfo;
            self.OnInterstitialClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
        });
    };
    ad.OnOpened = [alive] {
        OnMainThread(alive, [](AdmobInterstitialController& self) {
            self.OnInterstitialShown(self._adUnitId, self._loadInfo.NetworkName);
        });
    };
    ad.OnClosed = [alive, held] {
        OnMainThread(alive, [held](AdmobInterstitialController& self) {
            self.OnInterstitialDismissed(self._loadInfo.NetworkName);
            self.DestroyAd(held);
        });
    };
    ad.OnFailedToShow = [alive, held](const SecondMediationError& error) {
        const std::string message = error.message.empty() ? std::string("Unknown error") : error.message;
        OnMainThread(alive, [held, message](AdmobInterstitialController& self) {
            self.OnInterstitialFailedToPlay(self._adUnitId, message);
            self.DestroyAd(held);
        });
    };
}

void AdmobInterstitialController::OnPaid(const SecondMediationAdValue& value) {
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
    OnInterstitialImpressionTracked(ecpm);
    const std::string_view format = Ads::LastShownFullscreenAdType() == AdType::RewardedInter ? "RewardedInter" : "Fullscreen";
    AdmobAdManager::LogRevenueEvents(static_cast<double>(ecpm) / 1000.0, currency, precision, _adUnitId,
                                     _loadInfo.NetworkName, format);
}

void AdmobInterstitialController::DestroyAd(const SecondMediationAd* ad) {
    if (ad == nullptr || _interstitialAd.get() != ad) return;
    _interstitialAd->Destroy();
    _interstitialAd.reset();
    _loadInfo = {};
}

bool AdmobInterstitialController::IsReadyInternal() { return _interstitialAd != nullptr && _interstitialAd->CanShow(); }

void AdmobInterstitialController::ShowInternal() {
    if (_interstitialAd != nullptr && _interstitialAd->CanShow()) _interstitialAd->Show();
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
