/*
 * Keeps one banner in step with a set of blocker bits and schedules its loads. Requests and device
 * changes alter a bit, then call an Apply method, which tests the whole set before it calls the
 * adapter's Internal operation. Initialize() leads through OnInitialized() to Activate(), which
 * lifts the Deactivate bit so that the view can be created. From then on SDK callbacks drive the
 * cycle: a fill tries to show the banner and asks for the next load, and a failure asks for a
 * retry. Deferred callbacks reach the controller through _self, which the destructor clears.
 */
#include "sdk/monetization/ads/BaseBannerController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/NumberText.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/AdControllerHooks.h"
#include "sdk/monetization/ads/AdPlaceholders.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/BottomArea.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Blocker = BaseBannerController::BannerBlocker;

constexpr std::string_view kBannerTag = "BNR";

void BannerInfo(std::string_view message) { Core::Log::InfoSilent(kBannerTag, message); }

// A scoped enum has no bitwise operators of its own, so the set arithmetic here goes through this
// conversion.
constexpr std::uint32_t Bits(Blocker blocker) { return static_cast<std::uint32_t>(blocker); }

// The named values in the order the log names are chosen: highest first, of equal values the one
// declared first.
struct NamedBlocker {
    std::uint32_t value;
    std::string_view name;
};
constexpr std::array<NamedBlocker, 8> kNamesHighestFirst = {{{32, "FullscreenAd"},
                                                             {16, "ManualHide"},
                                                             {15, "Destroy"},
                                                             {14, "NoSafeArea"},
                                                             {8, "ManualDestroy"},
                                                             {4, "Deactivate"},
                                                             {2, "Orientation"},
                                                             {1, "Network"}}};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// For example, 20 gives "Deactivate, ManualHide", and 31 gives "Destroy, ManualHide" because 16 is
// taken first and the remaining 15 matches the group name.
std::string BaseBannerController::BlockerNames(BannerBlocker blockers) {
    std::uint32_t rest = Bits(blockers);
    if (rest == 0) return "None";
    std::vector<std::string_view> chosen;
    for (const NamedBlocker& named : kNamesHighestFirst) {
        // A name is taken only if all its bits are still left. For 13, neither 15 nor 14 fits, so
        // 8, 4 and 1 are taken one by one, giving "Network, Deactivate, ManualDestroy". Clearing
        // the bits afterwards keeps a group's members from being named again.
        if ((rest & named.value) == named.value) {
            chosen.push_back(named.name);
            rest &= ~named.value;
        }
    }
    // The uncovered remainder comes first in the text: 65 becomes "64, Network".
    std::string text = rest != 0 ? Platform::NumberText::ToString(static_cast<std::int64_t>(rest)) : std::string();
    // The names were collected from the highest down, so walking backwards writes them in
    // ascending order.
    for (auto name = chosen.rbegin(); name != chosen.rend(); ++name) {
        if (!text.empty()) text += ", ";
        text += *name;
    }
    return text;
}

BaseBannerController::BaseBannerController()
    : _bottomArea(std::make_unique<Tools::BottomArea>()), _self(std::make_shared<BaseBannerController*>(this)) {}

// Clearing the shared pointer cell turns a delayed load or an initialization callback that fires
// later into a no-op, since both hold a copy of _self and test it first.
BaseBannerController::~BaseBannerController() {
    *_self = nullptr;
    // These two listeners exist only if Initialize() has run.
    if (_followsDevice) {
        Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &BaseBannerController::OnConnectionChanged));
        Core::OrientationManager::RemovePersistentListener(CORVANE_LISTENER(this, &BaseBannerController::OnOrientationChanged));
    }
    GameData::RemoteConfigManager::RemoveFetchListener(CORVANE_LISTENER(this, &BaseBannerController::ApplyRefreshRate));
}

// One common bit is enough, so a group value asks whether any of its reasons is set: status 20
// counts as destroyed, since 20 & 15 is 4.
bool BaseBannerController::Has(BannerBlocker blockers) const { return (Bits(_blockerStatus) & Bits(blockers)) != 0; }
void BaseBannerController::Add(BannerBlocker blockers) {
    _blockerStatus = static_cast<BannerBlocker>(Bits(_blockerStatus) | Bits(blockers));
}
void BaseBannerController::Remove(BannerBlocker blockers) {
    _blockerStatus = static_cast<BannerBlocker>(Bits(_blockerStatus) & ~Bits(blockers));
}

bool BaseBannerController::IsHidden() const { return Has(Blocker::Hide); }
bool BaseBannerController::IsDestroyed() const { return Has(Blocker::Destroy); }

Platform::Engine::Vector2Int BaseBannerController::GetSize() {
    return Tools::NativeData::IsTablet() ? Platform::Engine::Vector2Int{728, 90} : Platform::Engine::Vector2Int{320, 48};
}

// Until OnInitialized() has made the flow controller this is true, so Load() schedules nothing
// before then.
bool BaseBannerController::AutoRefresh() const { return _flowController == nullptr || !_flowController->FloorStepIsActive(); }

std::optional<float> BaseBannerController::PreloadWhileHidden() const {
    return _preloadHide ? std::optional<float>(_preloadHideTimer) : std::nullopt;
}

// ---- the game's requests ----

void BaseBannerController::Destroy() {
    // Written before the early return, so the wish is recorded even if the bit is already set.
    // Activate() later compares this shared flag with the controller's own bit.
    BannerPlaceholder::ManualDestroy = true;
    if (Has(Blocker::ManualDestroy)) return;
    Add(Blocker::ManualDestroy);
    ApplyDestruction();
}

void BaseBannerController::Create() {
    BannerPlaceholder::ManualDestroy = false;
    if (!Has(Blocker::ManualDestroy)) return;
    Remove(Blocker::ManualDestroy);
    ApplyCreation();
}

void BaseBannerController::Hide() {
    BannerPlaceholder::ManualHide = true;
    if (Has(Blocker::ManualHide)) return;
    Add(Blocker::ManualHide);
    ApplyHiding();
}

void BaseBannerController::Show() {
    BannerPlaceholder::ManualHide = false;
    if (!Has(Blocker::ManualHide)) return;
    Remove(Blocker::ManualHide);
    ApplyShowing();
}

void BaseBannerController::Destroy(BannerBlocker blocker) {
    // The numeric comparison works because the four destroy reasons are the lowest bits: whatever
    // contains 16 or more is refused.
    if (Bits(blocker) > Bits(Blocker::Destroy)) return;
    // A group goes through if at least one of its bits is new: with only Network set, Destroy (15)
    // still adds the other three.
    if ((Bits(blocker) & ~Bits(_blockerStatus)) == 0) return;  // nothing new
    Add(blocker);
    ApplyDestruction();
}

void BaseBannerController::Create(BannerBlocker blocker) {
    if (Bits(blocker) > Bits(Blocker::Destroy)) return;
    // Here all the given bits must be set. With only Orientation set, a request to lift NoSafeArea
    // (14) changes nothing, not even Orientation.
    if ((Bits(blocker) & ~Bits(_blockerStatus)) != 0) return;  // a reason that is not set
    Remove(blocker);
    ApplyCreation();
}

void BaseBannerController::Hide(BannerBlocker blocker) {
    // Only the exact value 16 passes; a combination that merely contains it is refused.
    if (blocker != Blocker::Hide || Has(Blocker::Hide)) return;
    Add(blocker);
    ApplyHiding();
}

void BaseBannerController::Show(BannerBlocker blocker) {
    if (blocker != Blocker::Hide || !Has(Blocker::Hide)) return;
    Remove(blocker);
    ApplyShowing();
}

// ---- start and switching ----

void BaseBannerController::Initialize() {
    // The flag keeps a second call from registering the listeners twice and tells the destructor
    // that there are listeners to remove.
    if (!_followsDevice) {
        _followsDevice = true;
        Core::ConnectionListener::AddPersistentListener(CORVANE_LISTENER(this, &BaseBannerController::OnConnectionChanged));
        Core::OrientationManager::AddPersistentListener(CORVANE_LISTENER(this, &BaseBannerController::OnOrientationChanged));
    }
    // Takes in the current device state, which the listeners would otherwise report only at the
    // next change. A new controller still holds Deactivate here, so these calls can add reasons
    // but cannot create the view.
    OnConnectionChanged(Core::ConnectionListener::Reachable());
    OnOrientationChanged(Core::OrientationManager::CurrentOrientation(), Core::OrientationManager::ScreenSize());
    _isRequesting = false;
    // The SDK may be ready already; then start-up completes within this call. Otherwise it waits
    // for the callback, which may come after the controller is gone and therefore goes through
    // _self.
    if (InitializedInternal()) {
        OnInitialized();
    } else {
        SetInitializationEventInternal([self = _self] {
            if (*self != nullptr) (*self)->OnInitialized();
        });
    }
}

void BaseBannerController::ApplyRefreshRate() {
    _refreshRate = BannerConfig::BannerTimer();
    // A zero or negative interval is stored but not passed on to the SDK.
    if (_refreshRate > 0) SetRefreshRateInternal(_refreshRate);
}

void BaseBannerController::OnInitialized() {
    ApplyRefreshRate();
    // Remote values can arrive after start-up, so a later fetch applies the refresh interval
    // again.
    GameData::RemoteConfigManager::AddFetchListener(CORVANE_LISTENER(this, &BaseBannerController::ApplyRefreshRate));
    _flowController = std::make_unique<FlowController>(
        AdType::Banner,
        FlowController::DoubleSetter::FromCallable([this](double v) { SetCeilingInternal(v); }, "SetCeilingInternal"),
        FlowController::DoubleSetter::FromCallable([this](double v) { SetFloorInternal(v); }, "SetFloorInternal"),
        FlowController::BoolSetter::FromCallable([this](bool manual) { SetManualFlowInternal(manual); }, "SetManualFlowInternal"));
    // Comes last because it may create the view at once, and that needs the flow controller:
    // ReportRequest() reads its ceiling and AutoRefresh() its floor step.
    Activate();
}

void BaseBannerController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    // The handlers are connected before a view can be created below, so that the callbacks of its
    // first load are not missed.
    SetEventsInternal();
    // The game's wishes made while a placeholder stood in.
    if (BannerPlaceholder::ManualDestroy && !Has(Blocker::ManualDestroy)) {
        Add(Blocker::ManualDestroy);
        ApplyDestruction();
    } else if (!BannerPlaceholder::ManualDestroy && Has(Blocker::ManualDestroy)) {
        Remove(Blocker::ManualDestroy);
        ApplyCreation();
    }
    if (BannerPlaceholder::ManualHide && !Has(Blocker::ManualHide)) {
        Add(Blocker::ManualHide);
        ApplyHiding();
    } else if (!BannerPlaceholder::ManualHide && Has(Blocker::ManualHide)) {
        Remove(Blocker::ManualHide);
        ApplyShowing();
    }
    // Deactivate is lifted after the game's wishes are settled, because while it is set the
    // ApplyCreation() above stops at its check. A new controller at 20, with both wishes clear,
    // goes to 4 and then to 0, and only this last step creates the view.
    if (Has(Blocker::Deactivate)) {
        Remove(Blocker::Deactivate);
        ApplyCreation();
    }
}

void BaseBannerController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    // Hands the game's wishes to the placeholder that takes over; Activate() reads them back, with
    // whatever the game changed in the meantime.
    BannerPlaceholder::ManualDestroy = Has(Blocker::ManualDestroy);
    BannerPlaceholder::ManualHide = Has(Blocker::ManualHide);
    if (!Has(Blocker::Deactivate)) {
        Add(Blocker::Deactivate);
        ApplyDestruction();
    }
    UnsetEventsInternal();
}

// Acts only when the state really changes. A repeated report of a working connection would
// otherwise create the view again and send another ad request.
void BaseBannerController::OnConnectionChanged(bool reachable) {
    if (reachable && Has(Blocker::Network)) {
        Remove(Blocker::Network);
        ApplyCreation();
    } else if (!reachable && !Has(Blocker::Network)) {
        Add(Blocker::Network);
        ApplyDestruction();
    }
}

void BaseBannerController::OnOrientationChanged(Platform::Engine::ScreenOrientation orientation, Platform::Engine::Vector2) {
    if (!BannerConfig::DestroyOnRotate()) return;
    // Any orientation other than Portrait counts as rotated.
    if (orientation != Platform::Engine::ScreenOrientation::Portrait) {
        if (Has(Blocker::Orientation)) return;
        Add(Blocker::Orientation);
        ApplyDestruction();
    } else if (Has(Blocker::Orientation)) {
        Remove(Blocker::Orientation);
        ApplyCreation();
    }
}

// ---- re-applying the set ----

void BaseBannerController::UpdateBottomArea() {
    if (Has(Blocker::NoSafeArea)) {
        _bottomArea->Deactivate();
        return;
    }
    const Platform::Engine::Vector2Int size = GetSize();
    _bottomArea->Activate(size);
    const bool visible = !IsHidden();
    // While hidden, the area stays active with the real banner size but is given 0 by 0, so it
    // takes no room until the banner is visible.
    _bottomArea->SetBannerArea(visible, visible ? static_cast<float>(size.x) : 0.0f, visible ? static_cast<float>(size.y) : 0.0f);
}

// An activation can only report the flow's ceiling once the flow controller exists; before that
// the reset value stands for it.
void BaseBannerController::ReportRequest() {
    GameData::Analytics::LogAdRequestEvent(AdType::Banner, _flowController ? _flowController->GetCeilingReferenceECPM()
                                                                           : FlowController::CEILING_ECPM_RESET_VALUE);
}

// Called after a reason was removed, and creates the view only if no other destroy reason is left.
// With Network and ManualDestroy both set (9), a returning connection leaves 8, so the attempt is
// only logged.
void BaseBannerController::ApplyCreation() {
    UpdateBottomArea();
    if (IsDestroyed()) {
        BannerInfo("Couldn't invoke create. Reason: " + BlockerNames(_blockerStatus));
        return;
    }
    // Set before CreateInternal(), which also starts a load. The load handlers clear this flag, so
    // setting it afterwards would undo the result of a callback that arrives during the call.
    _isRequesting = true;
    _isLoaded = false;
    CreateInternal();
    ReportRequest();
    BannerInfo("Invoked create");
}

void BaseBannerController::ApplyDestruction() {
    UpdateBottomArea();
    if (!IsDestroyed()) {
        BannerInfo("Couldn't invoke destroy. Reason: " + BlockerNames(_blockerStatus));
        return;
    }
    _isOnScreen = false;
    // Without this, a pending refresh or retry would still come due after the view is gone.
    StopDelayedLoad();
    // Can run before any view was created: starting without a connection sets Network in
    // Initialize() and leads here.
    DestroyInternal();
    BannerInfo("Invoked destroy banner");
}

// Reached from the show requests and from each fill. An ad that loads while hidden stops at the
// first check, and a show request that comes before the first fill stops at the loaded check;
// whichever comes second shows the banner.
void BaseBannerController::ApplyShowing() {
    UpdateBottomArea();
    if (IsHidden()) {
        BannerInfo("Couldn't invoke show. Reason: " + BlockerNames(_blockerStatus));
        return;
    }
    // A refresh that came due while hidden starts its full delay now: with 30 kept, the next load
    // follows 30 seconds after this call. ManualHide is already clear, so Load() does not put it
    // aside again.
    if (_preloadHide) {
        _preloadHide = false;
        Load(_preloadHideTimer, false);
    }
    if (!_isLoaded) {
        BannerInfo("Couldn't invoke show. Reason: loaded(false)");
        return;
    }
    _isOnScreen = true;
    ShowInternal();
    BannerInfo("Invoked show");
}

void BaseBannerController::ApplyHiding() {
    UpdateBottomArea();
    if (!IsHidden()) {
        BannerInfo("Couldn't invoke hide. Reason: " + BlockerNames(_blockerStatus));
        return;
    }
    HideInternal();
    BannerInfo("Invoked hide");
}

// ---- loading ----

void BaseBannerController::StopDelayedLoad() {
    if (!_delayedLoad) return;
    Core::Internal::CoroutineManager::Stop(*_delayedLoad);
    _delayedLoad.reset();
}

void BaseBannerController::Load(float seconds, bool forced) {
    if (AutoRefresh()) return;
    // Only the latest delay is kept, so several refreshes asked for while hidden result in one
    // load. Forced loads, the retries after a failure, skip this and run even while hidden.
    if (IsHidden() && !forced) {
        _preloadHideTimer = seconds;
        _preloadHide = true;
        return;
    }
    BannerInfo("Invoking load in " + Platform::NumberText::ToString(seconds) + " seconds");
    // At most one delayed load is tracked; a new request replaces the waiting one and restarts the
    // delay.
    StopDelayedLoad();
    _delayedLoad = Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
        [self = _self] {
            if (*self != nullptr) (*self)->LoadStep();
        },
        seconds);
}

void BaseBannerController::LoadStep() {
    // The routine behind the handle has come due, so dropping it keeps LoadPending() from
    // reporting it and StopDelayedLoad() from stopping it later.
    _delayedLoad.reset();
    // Conditions may have changed during the delay, so they are tested now rather than when the
    // load was scheduled. A request still in progress is left to finish.
    if (_isRequesting || IsDestroyed()) {
        BannerInfo(std::string("Couldn't invoke load. Reason: requesting(") + TrueFalse(_isRequesting) + ") destroyed(" +
                   TrueFalse(IsDestroyed()) + ")");
        return;
    }
    _isRequesting = true;
    _isLoaded = false;
    LoadInternal();
    ReportRequest();
    BannerInfo("Invoked load");
}

// The count is raised before this is called, so the first failure waits 7 seconds, the third 13,
// and the seventh and later ones 133. The cap also keeps the shift in range.
float BaseBannerController::GetRetryIntervalInternal() { return static_cast<float>((1 << std::min(requestCount, 7)) + 5); }

// ---- the SDK's callbacks ----

void BaseBannerController::OnBannerShown(std::string_view adId, std::string_view networkName, double revenue,
                                         std::string_view creativeId, std::string_view message) {
    if (_flowController) {
        // A fill is reported to the flow as loaded and at once as shown, even if ManualHide still
        // keeps the banner out of sight.
        _flowController->OnAdLoaded(adId, networkName, revenue);
        _flowController->OnAdShown(adId);
    }
    // Ends the run of failures, so the next one starts again from the shortest retry delay.
    requestCount = 0;
    _isRequesting = false;
    // Must be set before ApplyShowing() below, which refuses to show a banner that is not loaded.
    _isLoaded = true;
    ++Admin::SuperUser::BannerStats().ImpressionCount;
    GameData::Analytics::SetCustomKey("last_loaded_banner", networkName);
    GameData::Analytics::SetCustomKey("last_loaded_banner_creative_id", creativeId);
    BannerInfo("Loaded: " + std::string(message) + " | Network: " + std::string(networkName) +
               " | Revenue: " + Platform::NumberText::ToString(revenue));
    ApplyShowing();
    Load(static_cast<float>(_refreshRate), false);
}

void BaseBannerController::OnBannerImpressionTracked(float ecpm, std::int64_t latencyMillis) {
    GameData::Analytics::LogBannerImpressionEvent(ecpm, latencyMillis);
    // The hook is optional; without it the revenue goes to analytics only.
    if (AdControllerHooks::AddAdRevenue != nullptr) AdControllerHooks::AddAdRevenue(ecpm, AdType::Banner);
}

void BaseBannerController::OnBannerFailedToLoad(std::string_view message) {
    _isRequesting = false;
    // Raised first, because both the flow controller and the retry delay below use the count
    // including this failure.
    ++requestCount;
    if (_flowController) _flowController->OnAdFailedToLoad(requestCount);
    ++Admin::SuperUser::BannerStats().NoFillCount;
    BannerInfo("Failed to load: " + std::string(message));
    // Forced, so that a hidden banner also keeps trying and has an ad ready when it is shown.
    // Load() still does nothing if the SDK retries by itself.
    Load(GetRetryIntervalInternal(), true);
}

void BaseBannerController::OnBannerClicked(std::string_view networkName, std::string_view placementName,
                                           std::string_view creativeId, double revenue) {
    BannerInfo("Clicked on ad");
    GameData::Analytics::LogBannerClickEvent(networkName, placementName, creativeId, revenue);
    if (!BannerConfig::BannerRefreshOnClick()) return;
    // The click refresh loads at once, without a delay, and with manual flow switched on.
    // Afterwards manual flow is switched off only if the SDK does the refreshing; with the floor
    // step active it stays on. LoadStep() still refuses while a request is running or the banner
    // is destroyed.
    SetManualFlowInternal(true);
    LoadStep();
    if (AutoRefresh()) SetManualFlowInternal(false);
    Core::Log::Info(kBannerTag, "Refreshed on click");
}

// The five callbacks from here on only log; they change neither the blocker set nor the load
// schedule.
void BaseBannerController::OnBannerExpanded() { BannerInfo("Expanded"); }
void BaseBannerController::OnBannerCollapsed() { BannerInfo("Collapsed"); }
void BaseBannerController::OnBannerExpired() { BannerInfo("Expired"); }
void BaseBannerController::OnBannerClosed() { BannerInfo("Closed"); }
void BaseBannerController::OnBannerLeavingApplication() { BannerInfo("Left application"); }

}  // namespace Lanmere::Corvane::Monetization::Internal
