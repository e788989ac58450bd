/*
 * Drives one full-screen ad format through the member pointers of its Format, so the same code
 * serves interstitial and rewarded ads. The request count selects the unit that is loaded and
 * given its floor and ceiling; the load callback then records which unit answered, and showing
 * uses that record. SDK subscriptions are held as tokens in three lists, for load, display and
 * initialisation events, so the first two groups can be renewed or dropped on their own. The
 * header-bidding answer arrives later and is tied to the controller's lifetime by a weak handle.
 */
#include "sdk/monetization/mediation/MaxFullscreenController.h"

#include <utility>

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The refresh runs in the body because it needs _format, the interpreters and _alive, all of which
// are set by then. Being called from a constructor, it runs this class's version even if a derived
// class overrides it. The first id then stands in as the loaded unit until a load callback names
// another.
template <class Base>
MaxFullscreenController<Base>::MaxFullscreenController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance,
                                                       const Format& format)
    : _instance(&instance), _amazonInstance(&amazonInstance), _format(format) {
    RefreshAdUnitIds();
    _loadedAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.front();
}

// The load and display handlers capture this, so their tokens must be given back before the object
// goes.
template <class Base>
MaxFullscreenController<Base>::~MaxFullscreenController() {
    ControllerSupport::Unsubscribe(_requestEvents);
    ControllerSupport::Unsubscribe(_events);
    ControllerSupport::Unsubscribe(_initializationEvents);
}

template <class Base>
void MaxFullscreenController<Base>::RefreshAdUnitIds() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string none;
    // Without configuration data each value reads as the empty local text. The returned reference
    // may point to that local, so it must not be kept beyond this method.
    const auto configured = [data, &none](const std::string& (Core::CorvaneData::*value)() const) -> const std::string& {
        return data != nullptr ? (data->*value)() : none;
    };
    _adUnitIds = ControllerSupport::ChooseAdUnitIds(configured(_format.testAdUnit), configured(_format.multiMediationAdUnit),
                                                    configured(_format.adUnit), _format.multipleMediation());
    _amazonAdUnitId = _adUnitIds.empty() ? std::string() : _adUnitIds.back();
    // The unit is marked before the routine starts, so another refresh or another controller
    // sharing the set does not start a second request while the first is still waiting. A refresh
    // that yields a new id does start one.
    if (!_format.initializedAmazonAdUnitIds().insert(_amazonAdUnitId).second) return;
    BaseMaxInterpreter* instance = _instance;
    const auto setLocalExtraParameter = _format.setLocalExtraParameter;
    std::weak_ptr<int> alive = _alive;
    // The relay captures the interpreter and the member pointer instead of this, because the
    // answer can come after the controller is destroyed; the expired handle then drops it.
    BaseAmazonInterpreter::Callback relay = [instance, setLocalExtraParameter, alive](
                                                const std::string& unit, const std::string& key, const std::any& value) {
        if (!alive.expired()) (instance->*setLocalExtraParameter)(unit, key, value);
    };
    // The two false arguments select the video request and leave the leaderboard size off. The
    // routine holds _alive weakly, so a waiting request does not prolong the controller's life.
    Core::Internal::CoroutineManager::Invoke(ControllerSupport::RequestHeaderBid(
        _alive, _amazonInstance, _amazonAdUnitId, configured(_format.headerBiddingSlot), _format.headerBiddingWaits, false,
        false, std::move(relay)));
}

template <class Base>
bool MaxFullscreenController<Base>::InitializedInternal() {
    return _instance->IsInitialized();
}

template <class Base>
void MaxFullscreenController<Base>::SetInitializationEventInternal(std::function<void()> onInitialized) {
    // Each call adds a subscription, and these stay until the destructor; the other two Unset
    // methods leave them alone.
    _initializationEvents.push_back(Platform::Services::MediationSdk::SubscribeInitialized(std::move(onInitialized)));
}

template <class Base>
const std::string& MaxFullscreenController<Base>::ActiveUnit() const {
    // The this-> is needed: requestCount belongs to a base that depends on the template parameter,
    // and a bare name would not be looked up there.
    return ControllerSupport::ActiveUnit(_adUnitIds, this->requestCount);
}

template <class Base>
void MaxFullscreenController<Base>::SetRequestEventsInternal() {
    using Platform::Services::MediationCallback;
    using Platform::Services::MediationEvent;
    using Sdk = Platform::Services::MediationSdk;
    // Dropping the old tokens first keeps a repeated call from delivering each load result twice.
    ControllerSupport::Unsubscribe(_requestEvents);
    _requestEvents.push_back(Sdk::Subscribe(_format.format, MediationEvent::Loaded,
                                            [this](const MediationCallback& c) { OnLoaded(c); }));
    _requestEvents.push_back(Sdk::Subscribe(_format.format, MediationEvent::LoadFailed,
                                            [this](const MediationCallback& c) { OnLoadFailed(c); }));
}

template <class Base>
void MaxFullscreenController<Base>::UnsetRequestEventsInternal() {
    ControllerSupport::Unsubscribe(_requestEvents);
}

template <class Base>
void MaxFullscreenController<Base>::SetEventsInternal() {
    using Platform::Services::MediationCallback;
    using Platform::Services::MediationEvent;
    using Sdk = Platform::Services::MediationSdk;
    ControllerSupport::Unsubscribe(_events);
    // One display event serves as both the display and the impression, with the kind's own handler
    // run first.
    _events.push_back(Sdk::Subscribe(_format.format, MediationEvent::Displayed, [this](const MediationCallback& c) {
        OnDisplayed(c);
        OnImpression(c);
    }));
    _events.push_back(Sdk::Subscribe(_format.format, MediationEvent::Clicked,
                                     [this](const MediationCallback& c) { OnClicked(c); }));
    _events.push_back(Sdk::Subscribe(_format.format, MediationEvent::Hidden,
                                     [this](const MediationCallback& c) { OnHidden(c); }));
    _events.push_back(Sdk::Subscribe(_format.format, MediationEvent::DisplayFailed,
                                     [this](const MediationCallback& c) { OnDisplayFailed(c); }));
    // Tokens the kind adds go into the same list, so UnsetEventsInternal and the destructor
    // release them too.
    SubscribeMoreEvents(_events);
}

template <class Base>
void MaxFullscreenController<Base>::SubscribeMoreEvents(std::vector<int>&) {}

template <class Base>
void MaxFullscreenController<Base>::UnsetEventsInternal() {
    ControllerSupport::Unsubscribe(_events);
}

template <class Base>
void MaxFullscreenController<Base>::RequestInternal() {
    (_instance->*_format.load)(ActiveUnit());
}

template <class Base>
bool MaxFullscreenController<Base>::IsReadyInternal() {
    if ((_instance->*_format.isReady)(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnitIds) {
        if ((_instance->*_format.isReady)(unit)) return true;
    }
    return false;
}

template <class Base>
void MaxFullscreenController<Base>::ShowInternal() {
    (_instance->*_format.show)(_loadedAdUnitId, ControllerSupport::Placement(), "");
}

// The limit is set on the unit the current request count selects. RequestInternal loads that same
// unit only while the count is unchanged, so the limit has to be set for the count that the load
// will use.
template <class Base>
void MaxFullscreenController<Base>::SetCeilingInternal(double ceiling) {
    (_instance->*_format.setExtraParameter)(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY, ControllerSupport::DecimalText(ceiling));
}

template <class Base>
void MaxFullscreenController<Base>::SetFloorInternal(double floor) {
    (_instance->*_format.setExtraParameter)(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY, ControllerSupport::DecimalText(floor));
}

template <class Base>
float MaxFullscreenController<Base>::GetRetryIntervalInternal() {
    // RefreshAdUnitIds leaves exactly one id, so no failure is skipped over at once: count 1 waits
    // 2 + 5 = 7 seconds and count 3 waits 8 + 5 = 13.
    return ControllerSupport::RetryInterval(this->requestCount, _adUnitIds.size());
}

template <class Base>
std::string MaxFullscreenController<Base>::NetworkName(const Platform::Services::MediationCallback& callback) {
    return callback.info ? callback.info->networkName : std::string();
}

template <class Base>
void MaxFullscreenController<Base>::OnLoaded(const Platform::Services::MediationCallback& callback) {
    // Recorded before the base is told, so that a show started from within Loaded already uses
    // this unit.
    _loadedAdUnitId = callback.adUnitId;
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    this->Loaded(callback.adUnitId, info.networkName, info.revenue, info.latencyMillis, info.creativeId,
                 ControllerSupport::MESSAGE);
}

template <class Base>
void MaxFullscreenController<Base>::OnLoadFailed(const Platform::Services::MediationCallback& callback) {
    // The unit id comes first in the text, followed by the SDK's message and its waterfall
    // details.
    this->FailedToLoad(ControllerSupport::Joined({callback.adUnitId, callback.error.message, callback.error.waterfallDetails}));
}

template <class Base>
void MaxFullscreenController<Base>::OnImpression(const Platform::Services::MediationCallback& callback) {
    // Revenue for one impression is scaled to a thousand: 0.0125 becomes 12.5. Without ad
    // information the impression is still reported, with 0.
    this->ImpressionTracked(callback.info ? static_cast<float>(callback.info->revenue * 1000.0) : 0.0f, Base::ScreenName(),
                            Base::Reason());
}

template <class Base>
void MaxFullscreenController<Base>::OnClicked(const Platform::Services::MediationCallback& callback) {
    const Platform::Services::MediationAdInfo info = callback.info.value_or(Platform::Services::MediationAdInfo{});
    this->Clicked(info.networkName, info.networkPlacement, info.creativeId, info.revenue);
}

// The member bodies are visible only in this source, so each base needs its instantiation here,
// matching the extern declaration in the header; another base without one would fail to link.
template class MaxFullscreenController<BaseInterstitialController>;
template class MaxFullscreenController<BaseRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
