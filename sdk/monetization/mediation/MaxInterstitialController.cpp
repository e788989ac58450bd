#include "sdk/monetization/mediation/MaxInterstitialController.h"

#include <utility>

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {
namespace {

using Sdk = Platform::Services::MediationSdk;
using Platform::Services::MediationCallback;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;

}  // namespace

std::set<std::string>& MaxInterstitialController::InitializedAmazonAdUnitIds() {
    static std::set<std::string> ids;
    return ids;
}

MaxInterstitialController::MaxInterstitialController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance)
    : _instance(&instance), _amazonInstance(&amazonInstance) {
    RefreshAdUnitIds();
    _loadedAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.front();
}

MaxInterstitialController::~MaxInterstitialController() {
    ControllerSupport::Unsubscribe(_requestEvents);
    ControllerSupport::Unsubscribe(_events);
    ControllerSupport::Unsubscribe(_initializationEvents);
}

void MaxInterstitialController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string none;
    _adUnitIds = ControllerSupport::ChooseAdUnitIds(
        data != nullptr ? data->GetApplovinInterstitialABTestAdUnit() : none,
        data != nullptr ? data->GetApplovinInterstitialMultiMediationAdUnit() : none,
        data != nullptr ? data->GetApplovinInterstitialAdUnit() : none, Ads::InterstitialMultipleMediation());
    _amazonAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.back();
    if (!InitializedAmazonAdUnitIds().insert(_amazonAdUnitId).second) return;
    BaseMaxInterpreter* instance = _instance;
    std::weak_ptr<int> alive = _alive;
    BaseAmazonInterpreter::Callback relay = [instance, alive](const std::string& unit, const std::string& key,
                                                              const std::any& value) {
        if (!alive.expired()) instance->SetInterstitialLocalExtraParameter(unit, key, value);
    };
    const std::string slot = data != nullptr ? data->GetAmazonMaxVideoInterstitialSlotUUID() : none;
    Core::Internal::CoroutineManager::Invoke(ControllerSupport::RequestHeaderBid(
        _alive, _amazonInstance, _amazonAdUnitId, slot, HEADER_BIDDING_WAITS, false, false, std::move(relay)));
}

void MaxInterstitialController::OnInitialized() {
    BaseInterstitialController::OnInitialized();
    if (FullscreenAdConfig::InterstitialConfig::DisableB2B()) {
        _instance->SetExtraParameter("disable_b2b_ad_unit_ids", _loadedAdUnitId);
    }
}

bool MaxInterstitialController::InitializedInternal() { return _instance->IsInitialized(); }

void MaxInterstitialController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    _initializationEvents.push_back(Sdk::SubscribeInitialized(std::move(onInitialized)));
}

const std::string& MaxInterstitialController::ActiveUnit() const {
    return ControllerSupport::ActiveUnit(_adUnitIds, requestCount);
}

void MaxInterstitialController::SetRequestEventsInternal() {
    ControllerSupport::Unsubscribe(_requestEvents);
    _requestEvents.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::Loaded,
                                            [this](const MediationCallback& c) { OnLoaded(c); }));
    _requestEvents.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::LoadFailed,
                                            [this](const MediationCallback& c) { OnLoadFailed(c); }));
}

void MaxInterstitialController::UnsetRequestEventsInternal() { ControllerSupport::Unsubscribe(_requestEvents); }

void MaxInterstitialController::SetEventsInternal() {
    ControllerSupport::Unsubscribe(_events);
    _events.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::Displayed,
                                     [this](const MediationCallback& c) { OnDisplayed(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::Clicked,
                                     [this](const MediationCallback& c) { OnClicked(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::Hidden,
                                     [this](const MediationCallback& c) { OnHidden(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Interstitial, MediationEvent::DisplayFailed,
                                     [this](const MediationCallback& c) { OnDisplayFailed(c); }));
}

void MaxInterstitialController::UnsetEventsInternal() { ControllerSupport::Unsubscribe(_events); }

void MaxInterstitialController::RequestInternal() { _instance->LoadInterstitial(ActiveUnit()); }

bool MaxInterstitialController::IsReadyInternal() {
    if (_instance->IsInterstitialReady(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnitIds) {
        if (_instance->IsInterstitialReady(unit)) return true;
    }
    return false;
}

void MaxInterstitialController::ShowInternal() {
    _instance->ShowInterstitial(_loadedAdUnitId, ControllerSupport::Placement(), "");
}

void MaxInterstitialController::SetCeilingInternal(double ceiling) {
    _instance->SetInterstitialExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY,
                                             ControllerSupport::DecimalText(ceiling));
}

void MaxInterstitialController::SetFloorInternal(double floor) {
    _instance->SetInterstitialExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY,
                                             ControllerSupport::DecimalText(floor));
}

float MaxInterstitialController::GetRetryIntervalInternal() {
    return ControllerSupport::RetryInterval(requestCount, _adUnitIds.size());
}

void MaxInterstitialController::OnLoaded(const MediationCallback& callback) {
    _loadedAdUnitId = callback.adUnitId;
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    OnInterstitialLoaded(callback.adUnitId, info.networkName, info.revenue, info.latencyMillis, info.creativeId, ControllerSupport::MESSAGE);
}

void MaxInterstitialController::OnLoadFailed(const MediationCallback& callback) {
    OnInterstitialFailedToLoad(ControllerSupport::Joined({callback.adUnitId, callback.error.message, callback.error.waterfallDetails}));
}

void MaxInterstitialController::OnDisplayed(const MediationCallback& callback) {
    OnInterstitialShown(callback.adUnitId, callback.info ? callback.info->networkName : std::string());
    OnInterstitialImpressionTracked(callback.info ? static_cast<float>(callback.info->revenue * 1000.0) : 0.0f);
}

void MaxInterstitialController::OnClicked(const MediationCallback& callback) {
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    OnInterstitialClicked(info.networkName, info.networkPlacement, info.creativeId, info.revenue);
}

void MaxInterstitialController::OnHidden(const MediationCallback& callback) {
    OnInterstitialDismissed(callback.info ? callback.info->networkName : std::string());
}

void MaxInterstitialController::OnDisplayFailed(const MediationCallback& callback) {
    const std::string network = callback.info ? callback.info->networkName : std::string();
    OnInterstitialFailedToPlay(callback.adUnitId, ControllerSupport::Joined({callback.adUnitId, network, callback.error.message,
                                                          callback.error.waterfallDetails}));
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
