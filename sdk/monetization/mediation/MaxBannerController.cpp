/*
 * Drives banners of the primary mediation SDK through its interpreter and translates the SDK's
 * banner events into the banner base's notifications. The constructor picks the ad unit list and
 * asks for a header bid for the last unit in it. Creating, loading and price settings address the
 * active unit, which depends on requestCount, while showing, hiding and destroying address the
 * unit that loaded last. The loaded event moves that second id forward, so the two can differ
 * while a new request is under way. Event subscriptions belong to the controller and end with it.
 */
#include "sdk/monetization/mediation/MaxBannerController.h"

#include <cmath>
#include <utility>

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {
namespace {

using Sdk = Platform::Services::MediationSdk;
using Platform::Services::MediationCallback;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;

// Halves to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Shared by all banner controllers for the life of the process, so a recreated controller does not
// ask for a second bid on the same unit.
std::set<std::string>& MaxBannerController::InitializedAmazonAdUnitIds() {
    static std::set<std::string> ids;
    return ids;
}

MaxBannerController::MaxBannerController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance)
    : _instance(&instance), _amazonInstance(&amazonInstance) {
    RefreshAdUnitIds();
    // Until the first load arrives, show, hide and destroy address the first unit, or an empty id
    // when none is configured.
    _loadedAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.front();
}

MaxBannerController::~MaxBannerController() {
    // Banner handlers capture this and must not outlive the controller.
    ControllerSupport::Unsubscribe(_events);
    ControllerSupport::Unsubscribe(_initializationEvents);
}

void MaxBannerController::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string none;
    _adUnitIds = ControllerSupport::ChooseAdUnitIds(data != nullptr ? data->GetApplovinBannerABTestAdUnit() : none,
                                                    data != nullptr ? data->GetApplovinBannerMultiMediationAdUnit() : none,
                                                    data != nullptr ? data->GetApplovinBannerAdUnit() : none,
                                                    Ads::BannerMultipleMediation());
    _amazonAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.back();
    // insert reports false for a unit already in the set, which ends the refresh here: the ad unit
    // ids are renewed, but no new bid is requested.
    if (!InitializedAmazonAdUnitIds().insert(_amazonAdUnitId).second) return;
    const bool tablet = Sdk::IsTablet();
    std::string slot = data != nullptr && tablet ? data->GetAmazonMaxLeaderSlotUUID() : none;
    // A tablet without a leaderboard slot falls back to the ordinary banner slot; other devices
    // start with an empty slot and take this path directly.
    if (slot.empty() && data != nullptr) slot = data->GetAmazonMaxBannerSlotUUID();
    BaseMaxInterpreter* instance = _instance;
    std::weak_ptr<int> alive = _alive;
    BaseAmazonInterpreter::Callback relay = [instance, alive](const std::string& unit, const std::string& key,
                                                              const std::any& value) {
        // The bid can arrive after the controller is gone. The relay captures the interpreter and
        // a weak token instead of this, and drops the answer once the token has expired.
        if (!alive.expired()) instance->SetBannerLocalExtraParameter(unit, key, value);
    };
    Core::Internal::CoroutineManager::Invoke(ControllerSupport::RequestHeaderBid(
        _alive, _amazonInstance, _amazonAdUnitId, slot, HEADER_BIDDING_WAITS, true, tablet, std::move(relay)));
}

bool MaxBannerController::InitializedInternal() { return _instance->IsInitialized(); }

void MaxBannerController::SetInitializationEventInternal(std::function<void()> onInitialized) {
    // Kept apart from the banner events, so UnsetEventsInternal leaves these subscriptions in
    // place.
    _initializationEvents.push_back(Sdk::SubscribeInitialized(std::move(onInitialized)));
}

const std::string& MaxBannerController::ActiveUnit() const { return ControllerSupport::ActiveUnit(_adUnitIds, requestCount); }

// Turns a raw shift into whole density-independent units. At density 2, a shift of 7 gives 3.5 and
// rounds to 4, while 5 gives 2.5 and rounds to 2.
int MaxBannerController::ShiftOffset(int rawShift, float density) {
    return RoundHalfEven(static_cast<double>(rawShift) / static_cast<double>(density));
}

// Centres the banner in the safe width, adds the shift, and sets it against the bottom of the safe
// height. For a phone with a fixed-size banner, density 2, a safe area of 1080 x 2000 and a raw
// shift of 7, the safe width is 540, so x is 110 + 4 = 114 and y is 1000 - 50 = 950.
MaxBannerController::Placement MaxBannerController::ShiftedPlacement(int rawShift) {
    const float density = Sdk::ScreenDensity();
    const Platform::Engine::Rect safe = Tools::NativeData::SafeArea();
    const float safeWidth = safe.width / density;
    const bool tablet = Sdk::IsTablet();
    const bool adaptive = BannerConfig::AdaptiveBanner();
    const float width = adaptive ? safeWidth : (tablet ? 728.0f : 320.0f);
    const float height = adaptive ? Sdk::AdaptiveBannerHeight(safeWidth) : (tablet ? 90.0f : 50.0f);
    Placement placement;
    placement.width = RoundHalfEven(width);
    placement.x = (safeWidth - width) * 0.5f + static_cast<float>(ShiftOffset(rawShift, density));
    placement.y = safe.height / density - height;
    return placement;
}

void MaxBannerController::CreateInternal() {
    const std::int32_t range = BannerConfig::BannerShiftRange();
    // A range of zero leaves nothing to shift, so it takes the fixed bottom position like a
    // disabled shift.
    if (BannerConfig::BannerShift() && range != 0) {
        const int raw = Tools::PCGRandom::Default().NextInt(-range, range + 1);
        const Placement placement = ShiftedPlacement(raw);
        _instance->SetBannerWidth(ActiveUnit(), placement.width);
        _instance->CreateBanner(ActiveUnit(), placement.x, placement.y, ControllerSupport::Placement());
    } else {
        _instance->CreateBanner(ActiveUnit(), BannerPosition::BottomCenter, ControllerSupport::Placement());
    }
    ApplyAdaptiveSetting();
}

void MaxBannerController::ApplyAdaptiveSetting() {
    const bool adaptive = BannerConfig::AdaptiveBanner();
    // Set on every unit, not just the active one, because later requests may use another unit of
    // the list.
    for (const std::string& unit : _adUnitIds) _instance->SetBannerExtraParameter(unit, "adaptive_banner", adaptive ? "true" : "false");
    if (!adaptive) Core::Log::Info("BNR", "Adaptive banner disabled");
}

// The three calls on _loadedAdUnitId act on the banner that last loaded, even after requestCount
// has moved the active unit on.
void MaxBannerController::DestroyInternal() { _instance->DestroyBanner(_loadedAdUnitId); }
void MaxBannerController::LoadInternal() { _instance->LoadBanner(ActiveUnit()); }
void MaxBannerController::ShowInternal() { _instance->ShowBanner(_loadedAdUnitId); }
void MaxBannerController::HideInternal() { _instance->HideBanner(_loadedAdUnitId); }

void MaxBannerController::SetCeilingInternal(double ceiling) {
    // Applies to the unit active at this moment, so requestCount must already stand at the request
    // the ceiling is meant for. The same holds for the floor.
    _instance->SetBannerExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY, ControllerSupport::DecimalText(ceiling));
}

void MaxBannerController::SetFloorInternal(double floor) {
    _instance->SetBannerExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY, ControllerSupport::DecimalText(floor));
}

void MaxBannerController::SetRefreshRateInternal(std::int32_t seconds) {
    _instance->SetBannerExtraParameter(ActiveUnit(), "ad_refresh_seconds", std::to_string(seconds));
}

void MaxBannerController::SetManualFlowInternal(bool manual) {
    // Repeating the current mode makes no SDK calls. A change switches retries, precaching and
    // auto refresh together, as manual flow needs all three off.
    if (manual == _manualFlow) return;
    _manualFlow = manual;
    const std::string_view value = manual ? "true" : "false";
    _instance->SetBannerExtraParameter(ActiveUnit(), "disable_auto_retries", value);
    _instance->SetBannerExtraParameter(ActiveUnit(), "disable_precache", value);
    _instance->SetBannerAutoRefresh(ActiveUnit(), !manual);
}

float MaxBannerController::GetRetryIntervalInternal() { return ControllerSupport::RetryInterval(requestCount, _adUnitIds.size()); }

void MaxBannerController::SetEventsInternal() {
    // Earlier subscriptions go first, so setting the events twice does not deliver each one twice.
    ControllerSupport::Unsubscribe(_events);
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::Loaded, [this](const MediationCallback& c) { OnLoaded(c); }));
    // A load feeds two notifications, shown and impression, so Loaded is subscribed twice.
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::Loaded, [this](const MediationCallback& c) { OnImpression(c); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::LoadFailed, [this](const MediationCallback& c) {
        OnBannerFailedToLoad(ControllerSupport::Joined({c.error.message, c.error.waterfallDetails}));
    }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::Clicked, [this](const MediationCallback& c) {
        // A click without ad info is still reported, with default values.
        const Platform::Services::MediationAdInfo info = c.info.value_or(Platform::Services::MediationAdInfo{});
        OnBannerClicked(info.networkName, info.networkPlacement, info.creativeId, info.revenue);
    }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::Collapsed, [this](const MediationCallback&) { OnBannerCollapsed(); }));
    _events.push_back(Sdk::Subscribe(MediationFormat::Banner, MediationEvent::Expanded, [this](const MediationCallback&) { OnBannerExpanded(); }));
}

void MaxBannerController::UnsetEventsInternal() { ControllerSupport::Unsubscribe(_events); }

void MaxBannerController::OnLoaded(const MediationCallback& callback) {
    // Updated before OnBannerShown, so a show or hide triggered from that notification reaches the
    // new unit.
    _loadedAdUnitId = callback.adUnitId;
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    OnBannerShown(callback.adUnitId, info.networkName, info.revenue, info.creativeId, ControllerSupport::MESSAGE);
}

void MaxBannerController::OnImpression(const MediationCallback& callback) {
    if (!callback.info) {
        // A load without info still counts as an impression, with zero revenue and latency.
        OnBannerImpressionTracked(0, 0);
        return;
    }
    // Revenue for one impression is scaled to a thousand: 0.0025 becomes 2.5.
    OnBannerImpressionTracked(static_cast<float>(callback.info->revenue * 1000.0), callback.info->latencyMillis);
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
