#include "sdk/monetization/mediation/MaxRewardedController.h"

#include <utility>

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {
namespace {

using Sdk = Platform::Services::MediationSdk;
using Platform::Services::MediationCallback;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;

}  // namespace

std::set<std::string>& MaxRewardedController::InitializedAmazonAdUnitIds() {
    static std::set<std::string> ids;
    return ids;
}

MaxRewardedController::MaxRewardedController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance)
    : _instance(&instance), _amazonInstance(&amazonInstance) {
    RefreshAdUnitIds();
    _loadedAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.front();
}

MaxRewardedController::~MaxRewardedController() {
    ControllerSupport::Unsubscribe(_requestEvents);
    ControllerSupport::Unsubscribe(_events);
    ControllerSupport::Unsubscribe(_initializationEvents);
}

void MaxRewardedController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string none;
    _adUnitIds = ControllerSupport::ChooseAdUnitIds(
        data != nullptr ? data->GetApplovinRewardedABTestAdUnit() : none,
        data != nullptr ? data->GetApplovinRewardedMultiMediationAdUnit() : none,
        data != nullptr ? data->GetApplovinRewardedAdUnit() : none, Ads::RewardedMultipleMediation());
    _amazonAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.back();
    if (!InitializedAmazonAdUnitIds().insert(_amazonAdUnitId).second) return;
    BaseMaxInterpreter* instance = _instance;
    std::weak_ptr<int> alive = _alive;
    BaseAmazonInterpreter::Callback relay = [instance, alive](const std::string& unit, const std::string& key,
                                                              const std::any& value) {
        if (!alive.expired()) instance->SetRewardedAdLocalExtraParameter(unit, key, value);
    };
    const std::string slot = data != nullptr ? data->GetAmazonMaxRewardedSlotUUID() : none;
    Core::Internal::CoroutineManager::Invoke(ControllerSupport::RequestHeaderBid(
        _alive, _amazonInstance, _amazonAdUnitId, slot, HEADER_BIDDING_WAITS, false, false, std::move(relay)));
}

bool MaxRewardedController::InitializedInternal() { return _instance->IsInitialized(); }

void MaxRewardedController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    _initializationEvents.push_back(Sdk::SubscribeInitialized(std::move(onInitialized)));
}

const std::string& MaxRewardedController::ActiveUnit() const {
    return ControllerSupport::ActiveUnit(_adUnitIds, requestCount);
}

void MaxRewardedController::SetRequestEventsInternal() {
    ControllerSupport::Unsubscribe(_requestEvents);
    _requestEvents.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::Loaded,
                                            [this](const MediationCallback& c) { OnLoaded(c); }));
    _requestEvents.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::LoadFailed,
                                            [this](const MediationCallback& c) { OnLoadFailed(c); }));
}

void MaxRewardedController::UnsetRequestEventsInternal() { ControllerSupport::Unsubscribe(_requestEvents); }

void MaxRewardedController::SetEventsInternal() {
    ControllerSupport::Unsubscribe(_events);
    _events.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::Displayed,
                                     [this](const MediationCallback& c) { OnDisplayed(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::Clicked,
                                     [this](const MediationCallback& c) { OnClicked(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::Hidden,
                                     [this](const MediationCallback& c) { OnHidden(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::DisplayFailed,
                                     [this](const MediationCallback& c) { OnDisplayFailed(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Rewarded, MediationEvent::Reward,
                                     [this](const MediationCallback& c) { OnReward(c); }));
}

void MaxRewardedController::UnsetEventsInternal() { ControllerSupport::Unsubscribe(_events); }

void MaxRewardedController::RequestInternal() { _instance->LoadRewardedAd(ActiveUnit()); }

bool MaxRewardedController::IsReadyInternal() {
    if (_instance->IsRewardedAdReady(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnitIds) {
        if (_instance->IsRewardedAdReady(unit)) return true;
    }
    return false;
}

void MaxRewardedController::ShowInternal() {
    _instance->ShowRewardedAd(_loadedAdUnitId, ControllerSupport::Placement(), "");
}

void MaxRewardedController::SetCeilingInternal(double ceiling) {
    _instance->SetRewardedAdExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY,
                                             ControllerSupport::DecimalText(ceiling));
}

void MaxRewardedController::SetFloorInternal(double floor) {
    _instance->SetRewardedAdExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY,
                                             ControllerSupport::DecimalText(floor));
}

float MaxRewardedController::GetRetryIntervalInternal() {
    return ControllerSupport::RetryInterval(requestCount, _adUnitIds.size());
}

void MaxRewardedController::OnLoaded(const MediationCallback& callback) {
    _loadedAdUnitId = callback.adUnitId;
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    OnRewardedVideoLoaded(callback.adUnitId, info.networkName, info.revenue, info.latencyMillis, info.creativeId, ControllerSupport::MESSAGE);
}

void MaxRewardedController::OnLoadFailed(const MediationCallback& callback) {
    OnRewardedVideoFailedToLoad(ControllerSupport::Joined({callback.adUnitId, callback.error.message, callback.error.waterfallDetails}));
}

void MaxRewardedController::OnDisplayed(const MediationCallback& callback) {
    OnRewardedVideoShown(callback.adUnitId, callback.info ? callback.info->networkName : std::string(), "no info");
    OnRewardedVideoImpressionTracked(callback.info ? static_cast<float>(callback.info->revenue * 1000.0) : 0.0f);
}

void MaxRewardedController::OnClicked(const MediationCallback& callback) {
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    OnRewardedVideoClicked(info.networkName, info.networkPlacement, info.creativeId, info.revenue);
}

void MaxRewardedController::OnHidden(const MediationCallback& callback) {
    OnRewardedVideoClosed(callback.info ? callback.info->networkName : std::string());
}

void MaxRewardedController::OnDisplayFailed(const MediationCallback& callback) {
    const std::string network = callback.info ? callback.info->networkName : std::string();
    OnRewardedVideoFailedToPlay(callback.adUnitId, ControllerSupport::Joined({callback.adUnitId, network, callback.error.message,
                                                          callback.error.waterfallDetails}));
}

// The reward's label and amount are the SDK's; the base only needs to know it came.
void MaxRewardedController::OnReward(const MediationCallback&) { OnRewardedVideoReceivedReward(); }

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
