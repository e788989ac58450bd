#include "sdk/monetization/mediation/AdmobRewardedController.h"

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

constexpr std::string_view kRewardedMessage = "AdMob mediation";

std::string RewardedErrorText(const std::optional<SecondMediationError>& error) {
    return error ? error->message : std::string("Unknown error");
}

}  // namespace

AdmobRewardedController::AdmobRewardedController()
    : _alive(std::make_shared<AdmobRewardedController*>(this)) {
    RefreshAdUnitIds();
}

AdmobRewardedController::~AdmobRewardedController() {
    *_alive = nullptr;
    for (int token : _initializationEvents) AdmobAdManager::RemoveOnSdkInitialized(token);
    if (_rewardedAd) _rewardedAd->Destroy();
}

void AdmobRewardedController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    if (data == nullptr) {
        _adUnitId.clear();
        return;
    }
    _adUnitId = Ads::RewardedMultipleMediation() ? data->GetAdMobRewardedMultiMediationAdUnit()
                                                 : data->GetAdMobRewardedAdUnit();
}

bool AdmobRewardedController::InitializedInternal() { return AdmobAdManager::IsInitialized(); }

void AdmobRewardedController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    if (const int token = AdmobAdManager::AddOnSdkInitialized(std::move(onInitialized)); token != 0) {
        _initializationEvents.push_back(token);
    }
}

void AdmobRewardedController::OnMainThread(std::weak_ptr<AdmobRewardedController*> alive,
                                               std::function<void(AdmobRewardedController&)> action) {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive = std::move(alive), action = std::move(action)] {
        const auto self = alive.lock();
        if (self && *self != nullptr) action(**self);
    });
}

void AdmobRewardedController::RequestInternal() {
    std::weak_ptr<AdmobRewardedController*> alive = _alive;
    SecondMediationSdk::LoadRewarded(
        _adUnitId, [alive](std::shared_ptr<SecondMediationAd> ad, std::optional<SecondMediationError> error) {
            // The SDK's thread: capture, then go on on the main thread.
            std::optional<std::string> message;
            if (!ad || error) message = RewardedErrorText(error);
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

void AdmobRewardedController::OnAdLoaded(std::shared_ptr<SecondMediationAd> ad, std::optional<std::string> error) {
    if (error || !ad) {
        if (ad) ad->Destroy();
        OnRewardedVideoFailedToLoad(error.value_or("Unknown error"));
        return;
    }
    DestroyAd(_rewardedAd.get());
    _rewardedAd = std::move(ad);
    Subscribe(*_rewardedAd);
    _loadInfo = AdmobAdManager::GetLoadInfoFromResponse(_rewardedAd->GetResponseInfo());
    OnRewardedVideoLoaded(_adUnitId, _loadInfo.NetworkName, _loadInfo.Revenue, _loadInfo.LatencyMillis,
                         _loadInfo.CreativeId, kRewardedMessage);
}

void AdmobRewardedController::Subscribe(SecondMediationAd& ad) {
    // The handlers run on the SDK's threads and hold the controller only weakly.
    const SecondMediationAd* held = &ad;
    std::weak_ptr<AdmobRewardedController*> alive = _alive;
    ad.OnPaid = [alive](const SecondMediationAdValue& value) {
        OnMainThread(alive, [value](AdmobRewardedController& self) { self.OnPaid(value); });
    };
    ad.OnClicked = [alive] {
        OnMainThread(alive, [](AdmobRewardedController& self) {
            const AdmobLoadInfo& info = self._loadInfo;
            self.OnRewardedVideoClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
        });
    };
    ad.OnOpened = [alive] {
        OnMainThread(alive, [](AdmobRewardedController& self) {
            self.OnRewardedVideoShown(self._adUnitId, self._loadInfo.NetworkName, "no info");
        });
    };
    ad.OnClosed = [alive, held] {
        OnMainThread(alive, [held](AdmobRewardedController& self) {
            self.OnRewardedVideoClosed(self._loadInfo.NetworkName);
            self.DestroyAd(held);
        });
    };
    ad.OnFailedToShow = [alive, held](const SecondMediationError& error) {
        const std::string message = error.message.empty() ? std::string("Unknown error") : error.message;
        OnMainThread(alive, [held, message](AdmobRewardedController& self) {
            self.OnRewardedVideoFailedToPlay(self._adUnitId, message);
            self.DestroyAd(held);
        });
    };
}

void AdmobRewardedController::OnPaid(const SecondMediationAdValue& value) {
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
    OnRewardedVideoImpressionTracked(ecpm);
    const std::string_view format = "Rewarded Ad";
    AdmobAdManager::LogRevenueEvents(static_cast<double>(ecpm) / 1000.0, currency, precision, _adUnitId,
                                     _loadInfo.NetworkName, format);
}

void AdmobRewardedController::DestroyAd(const SecondMediationAd* ad) {
    if (ad == nullptr || _rewardedAd.get() != ad) return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

bool AdmobRewardedController::IsReadyInternal() { return _rewardedAd != nullptr && _rewardedAd->CanShow(); }

void AdmobRewardedController::ShowInternal() {
    if (_rewardedAd == nullptr || !_rewardedAd->CanShow()) return;
    std::weak_ptr<AdmobRewardedController*> alive = _alive;
    _rewardedAd->Show([alive] {
        OnMainThread(alive, [](AdmobRewardedController& self) { self.OnRewardedVideoReceivedReward(); });
    });
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
