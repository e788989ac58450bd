/*
 * Takes the player from an unknown tracking status to a known one and starts the work that waits
 * for it. Init registers its two listeners and, where a prompt is required, asks the platform
 * directly or through a pre-prompt popup whose continue action asks. The answer comes back through
 * InvokeAuthorizationStatusChanged, which reports it and calls the listeners; one of them fetches
 * the advertising id, the other starts the load timer. Platform calls go through the lazily
 * created Instance, and the shared state sits in one static struct.
 */
#include "sdk/monetization/privacy/NativeConsentManager.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/TrackingAuthorization.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/privacy/PreATTPopups.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::Tag;
using Platform::Engine::GameObject;

struct NativeConsentManagerState {
    std::unique_ptr<Internal::BaseNativeConsent> instance;
    ListenerList<void(AuthorizationStatus)> statusChanged;
    std::string preAttPrefabId;
    std::vector<std::int32_t> conversionValues;
};

NativeConsentManagerState& TheNativeConsentManagerState() {
    static NativeConsentManagerState state;
    return state;
}

bool IsArcadeStore() { return Core::ResourceData::CurrentStore() == Core::Store::Arcade; }

// The status is ignored, so the id is requested whatever the player answered;
// HandleAdvertisingIdentifierCallback later drops an empty one.
void FetchAdvertisingId(AuthorizationStatus) {
    NativeConsentManager::Instance().GetAdIdAsync(Internal::BaseNativeConsent::AdIdCallback::FromCallable(
        [](std::string id, bool enabled, std::string error) {
            NativeConsentManager::HandleAdvertisingIdentifierCallback(id, enabled, error);
        },
        "HandleAdvertisingIdentifierCallback"));
}

void StartLoadTimer(AuthorizationStatus) {
    // The qualified name is the hook pointer, not this function, so there is no recursion. While
    // the hook is unset nothing happens.
    if (PrivacyHooks::StartLoadTimer != nullptr) PrivacyHooks::StartLoadTimer();
}

void AskPlatformPrompt() {
    NativeConsentManager::Instance().NativeConsentOptIn(Platform::MakeListener(
        &NativeConsentManager::InvokeAuthorizationStatusChanged, "InvokeAuthorizationStatusChanged"));
}

}  // namespace

namespace Internal {

AuthorizationStatus NativeConsentAndroid::GetAuthorizationStatus() {
    // The number is cast without a range check, so the platform's values must line up with
    // AuthorizationStatus; the same holds for the answer in NativeConsentOptIn.
    return static_cast<AuthorizationStatus>(Platform::Services::TrackingAuthorization::Status());
}

// Exact opposite of PromptRequired here, so LoaderHoldRequired stops holding once no prompt is
// required, even if the status still reads NotDetermined.
bool NativeConsentAndroid::FlowCompleted() { return !Platform::Services::TrackingAuthorization::PromptRequired(); }

bool NativeConsentAndroid::PromptRequired() { return Platform::Services::TrackingAuthorization::PromptRequired(); }

void NativeConsentAndroid::GetAdIdAsync(AdIdCallback callback) {
    Platform::Services::TrackingAuthorization::FetchAdvertisingId(
        [callback](const std::string& id, bool enabled, const std::string& error) {
            Tools::Internal::SafeInvoke(callback, id, enabled, error);
        });
}

void NativeConsentAndroid::NativeConsentOptIn(Listener<void(AuthorizationStatus)> callback) {
    Platform::Services::TrackingAuthorization::RequestAuthorization([callback](int status) {
        Tools::Internal::SafeInvoke(callback, static_cast<AuthorizationStatus>(status));
    });
}

}  // namespace Internal

Internal::BaseNativeConsent& NativeConsentManager::Instance() {
    // Bound by reference so that the created service is stored in the state and reused. References
    // handed out hold until ResetForTests replaces the state.
    auto& instance = TheNativeConsentManagerState().instance;
    if (instance == nullptr) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseNativeConsent>();
    return *instance;
}

void NativeConsentManager::Init() {
    // Both listeners are added before the prompt is opened, so that its answer finds them
    // registered.
    AddAuthorizationStatusChangedListener(Platform::MakeListener(&FetchAdvertisingId, "FetchAdvertisingId"));
    AddAuthorizationStatusChangedListener(Platform::MakeListener(&StartLoadTimer, "StartLoadTimer"));
    if (!Instance().PromptRequired()) {
        StartLoadTimer(GetAuthorizationStatus());
        return;
    }
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    const bool preAttActive = developer != nullptr && developer->PreATTPopupActive;
    // The pre-prompt needs developer data with the popup switched on and a device other than a
    // Mac; otherwise the platform is asked directly. With the pre-prompt, the platform's prompt
    // waits for the popup's callback.
    if (!preAttActive || Tools::NativeData::IsRunningOnMac()) {
        AskPlatformPrompt();
    } else {
        ShowPreATTPopup(Platform::MakeListener(&AskPlatformPrompt, "AskPlatformPrompt"));
    }
}

bool NativeConsentManager::LoaderHoldRequired() {
    return GetAuthorizationStatus() == AuthorizationStatus::NotDetermined && !Instance().FlowCompleted() &&
           !IsArcadeStore();
}

void NativeConsentManager::AddAuthorizationStatusChangedListener(const StatusListener& listener) {
    // Decided anew at each registration. A listener called at once is not stored, so it hears of
    // no later change.
    if (Instance().PromptRequired()) {
        TheNativeConsentManagerState().statusChanged += listener;
        return;
    }
    Tools::Internal::SafeInvoke(listener, IsArcadeStore() ? AuthorizationStatus::Authorized : GetAuthorizationStatus());
}

void NativeConsentManager::RemoveAuthorizationStatusChangedListener(const StatusListener& listener) {
    TheNativeConsentManagerState().statusChanged -= listener;
}

void NativeConsentManager::InvokeAuthorizationStatusChanged(AuthorizationStatus status) {
    Core::Internal::Reporting::LogEvent(ATT_STATUS_CHANGED_EVENT_KEY,
                                        {{"status", std::string(NameOf(status))},
                                         {"popupId", TheNativeConsentManagerState().preAttPrefabId}});
    // Calls a copy, so a listener that adds or removes listeners while being called alters the
    // stored list and not the one being walked.
    const auto listeners = TheNativeConsentManagerState().statusChanged;
    listeners(status);
}

void NativeConsentManager::HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                               const std::string& errorMsg) {
    Log::InfoSilent(Tag::ADS, "Advertising ID fetch: advertisingId: \"" + advertisingId + "\" | trackingEnabled: " +
                                  (trackingEnabled ? "True" : "False") + " | errorMsg: \"" + errorMsg + "\"");
    // Only the id decides: trackingEnabled and errorMsg go to the log and do not affect what is
    // stored.
    if (!advertisingId.empty()) PrivacyManager::SetIDFA(advertisingId);
}

void NativeConsentManager::UpdateConversionValue(std::int32_t value) {
    // Recorded before it is passed on, repeats included: 3, 3, 5 leaves three entries.
    TheNativeConsentManagerState().conversionValues.push_back(value);
    Instance().UpdateConversionValue(value);
}

void NativeConsentManager::OpenSettingsIfDeclined() {
    // Every status but Authorized opens the settings, NotDetermined included.
    if (GetAuthorizationStatus() != AuthorizationStatus::Authorized) Instance().OpenSettings();
}

std::string NativeConsentManager::GetPreATTPrefab(const std::vector<std::string>& templates) {
    if (templates.empty()) return {};
    const auto count = static_cast<std::int32_t>(templates.size());
    // The upper bound is exclusive: three templates give index 0, 1 or 2. With an empty list the
    // method has already returned, and the id chosen earlier stays.
    const std::int32_t index = Tools::PCGRandom::Default().NextInt(0, count);
    TheNativeConsentManagerState().preAttPrefabId = templates[static_cast<std::size_t>(index)];
    return TheNativeConsentManagerState().preAttPrefabId;
}

void NativeConsentManager::ShowPreATTPopup(Listener<void()> callback) {
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    const Core::ResourceData* resources = Core::ResourceData::Instance();
    const bool custom = developer != nullptr && !developer->CustomPreATTPopups.empty();
    const std::vector<std::string> none;
    // `none` gives the reference an empty list to bind to when there is no ResourceData; the name
    // then comes back empty and no popup is made.
    const auto& templates = custom ? developer->CustomPreATTPopups : (resources != nullptr ? resources->PreATTPopups : none);
    const std::string name = GetPreATTPrefab(templates);
    const GameObject* original = name.empty() ? nullptr : Platform::Engine::TemplateCatalog::Load(name);
    if (original == nullptr) {
        if (!name.empty()) Log::Error(Tag::PRIVACY, "There is no pre-prompt template '" + name + "'");
        return;
    }
    // Only a developer's template may bring its own canvas, and it is then created without a
    // parent. The SDK's templates go under the overlay canvas.
    const bool ownCanvas = custom && original->GetComponent<Platform::Engine::Canvas>() != nullptr;
    Internal::PrivacyViews::EnsureEventSystem();
    GameObject& popup = GameObject::Instantiate(
        *original, ownCanvas ? nullptr : &Core::Internal::UIElements::CanvasTransform().GetGameObject());
    // The callback may run long after this method returns, when the popup may already be gone; the
    // reference is therefore tested before the popup is destroyed.
    Platform::Engine::ObjectRef<GameObject> kept = &popup;
    if (auto* view = popup.GetComponent<IPreATTPopup>()) {
        view->SetPopupCallback(Listener<void()>::FromCallable(
            [callback, kept] {
                // The callback runs before the removal, so the flow moves on while the popup still
                // exists.
                Tools::Internal::SafeInvoke(callback);
                if (kept != nullptr) GameObject::Destroy(*kept);
            },
            "PopupCallback"));
    }
    // A view such as PreATTEmptyPopup runs the callback inside SetPopupCallback, so the platform's
    // prompt can be requested before this event is sent.
    Core::Internal::Reporting::LogEvent("pre_att_shown", {{"popupId", TheNativeConsentManagerState().preAttPrefabId}});
}

const std::string& NativeConsentManager::PreATTPrefabId() { return TheNativeConsentManagerState().preAttPrefabId; }

const std::vector<std::int32_t>& NativeConsentManager::ConversionValues() {
    return TheNativeConsentManagerState().conversionValues;
}

// Destroys the current service along with the state, so a reference taken from Instance,
// PreATTPrefabId or ConversionValues must not be used across this call.
void NativeConsentManager::ResetForTests() { TheNativeConsentManagerState() = NativeConsentManagerState{}; }

}  // namespace Lanmere::Corvane::Privacy
