/*
 * Decides whether the consent popup is due, shows it and stores the answer. Init asks for the
 * location; ConsentShouldBeRequested weighs it against the stored status, and
 * AskConsentIEnumerator opens the popup and waits frame by frame. ApplyConsent and RevokeConsent
 * end that wait, and so does the panel going away. A single static state holds the service, panel,
 * location and click flag, while the answer itself lives in the preferences.
 */
#include "sdk/monetization/privacy/GdprManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/PrivacyTemplates.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::CoroutineManager;
using Core::Internal::Tag;
using Platform::Engine::GameObject;
using Platform::Engine::Prefs;

// The panel is held by an ObjectRef and not by an owning pointer: it is destroyed through
// GameObject::Destroy, and a null reference tells the waiting routine that it has gone.
struct GdprManagerState {
    std::unique_ptr<Internal::BaseGdprManager> instance;
    Platform::Engine::ObjectRef<GameObject> privacyPanel;
    Tools::LocationData locationData;
    bool consentButtonClicked = false;
};

GdprManagerState& TheGdprManagerState() {
    static GdprManagerState state;
    return state;
}

// Until this listener runs, the consent checks work on a default-constructed location.
void KeepLocation(Tools::LocationData location) { TheGdprManagerState().locationData = std::move(location); }

// ConsentShouldBeRequested without its log lines, for the loader's hold, which is asked every frame.
bool ShouldRequestQuietly() {
    if (!GdprManager::Instance().IsGDPRApplicable(TheGdprManagerState().locationData)) return false;
    const int status = GdprManager::GetStatus();
    return status != static_cast<int>(ConsentStatus::Consented) && status != static_cast<int>(ConsentStatus::TCFHandled);
}

}  // namespace

namespace Internal {

// An exact, case-sensitive match: "US" with "CA" is true, while "US" with "NY" or with an empty
// region is false, and then no popup is due.
bool BaseGdprManager::IsGDPRApplicable(const Tools::LocationData& location) {
    return location.CountryCode == "US" && location.Region == "CA";
}

void BaseGdprManager::OpenPopup() {
    // One popup at a time: a second call leaves the open one in place.
    if (GdprManager::PrivacyPanel() != nullptr) return;
    PrivacyViews::EnsureEventSystem();
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    const Core::ResourceData* resources = Core::ResourceData::Instance();
    GameObject* panel = nullptr;
    if (developer != nullptr && !developer->CustomPrivacyPrefab.empty()) {
        if (const GameObject* custom = Platform::Engine::TemplateCatalog::Load(developer->CustomPrivacyPrefab)) {
            // A custom prefab that brings its own Canvas becomes a root object; one without it is
            // put under the shared UI canvas.
            const bool ownCanvas = custom->GetComponent<Platform::Engine::Canvas>() != nullptr;
            panel = &GameObject::Instantiate(
                *custom, ownCanvas ? nullptr : &Core::Internal::UIElements::CanvasTransform().GetGameObject());
        }
    }
    // Reached when no custom prefab is configured and also when the configured one cannot be
    // loaded. The panel name from the resources goes first, the built-in name is the fallback.
    if (panel == nullptr) {
        const std::string name = resources != nullptr && !resources->PrivacyPanel.empty()
                                     ? resources->PrivacyPanel
                                     : std::string(PrivacyTemplates::PrivacyPanel);
        if (const GameObject* original = Platform::Engine::TemplateCatalog::Load(name)) {
            panel = &GameObject::Instantiate(*original, &Core::Internal::UIElements::CanvasTransform().GetGameObject());
        } else {
            Log::Error(Tag::PRIVACY, "There is no consent popup template '" + name + "'");
        }
    }
    // This stores null if no template could be loaded, which lets the waiting routine end at once.
    GdprManager::SetPrivacyPanel(panel);
}

void BaseGdprManager::ClosePopup() {
    GameObject* panel = GdprManager::PrivacyPanel();
    if (panel == nullptr) return;
    // The reference is dropped before the object is destroyed, so a second ClosePopup does nothing
    // and a new popup can open meanwhile. The copy below lives on in the delayed call, which tests
    // it again because the panel may already be gone by then.
    GdprManager::SetPrivacyPanel(nullptr);
    Platform::Engine::ObjectRef<GameObject> kept = panel;
    CoroutineManager::InvokeAfterSecondsRealtime([kept] {
        if (kept != nullptr) GameObject::Destroy(*kept);
    }, 0.0f);
}

}  // namespace Internal

// Resolved on first use and then kept. The service must be registered before that first call, as
// the result is dereferenced directly.
Internal::BaseGdprManager& GdprManager::Instance() {
    auto& instance = TheGdprManagerState().instance;
    if (instance == nullptr) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseGdprManager>();
    return *instance;
}

void GdprManager::Init() {
    Tools::GeoLocation::RequestCountryCodeAsync(Platform::MakeListener(&KeepLocation, "KeepLocation"),
                                                LOCATION_TIMEOUT_SECONDS);
}

bool GdprManager::ConsentShouldBeRequested() {
    const Tools::LocationData& location = TheGdprManagerState().locationData;
    Log::InfoSilent(Tag::ADS, "User region is " + location.CountryCode);
    if (Instance().IsGDPRApplicable(location)) {
        // Denied is not among the excluded statuses: where the rule applies, a user who refused is
        // asked again, while Consented and TCFHandled settle the matter.
        const int status = GetStatus();
        return status != static_cast<int>(ConsentStatus::Consented) && status != static_cast<int>(ConsentStatus::TCFHandled);
    }
    Log::InfoSilent(Tag::ADS, "GDPR is not applicable");
    return false;
}

// A missing key reads as 0. The status stays a plain int, so callers cast the enumerators to
// compare.
int GdprManager::GetStatus() { return Prefs().GetInt(GDPR_STATUS_KEY, 0); }

void GdprManager::SetStatus(int status) { Prefs().SetInt(GDPR_STATUS_KEY, status); }

void GdprManager::SetCCPAString(std::string_view value) { Prefs().SetString(CCPA_STRING_KEY, value); }

void GdprManager::ApplyConsent() {
    SetStatus(static_cast<int>(ConsentStatus::Consented));
    SetCCPAString("1YNN");
    Log::Info(Tag::ADS, "CCPA consent applied");
    Instance().ClosePopup();
    // Raised last, after the status is stored, so the routine that resumes on it finds the new
    // answer in the preferences.
    TheGdprManagerState().consentButtonClicked = true;
}

void GdprManager::RevokeConsent() {
    SetStatus(static_cast<int>(ConsentStatus::Denied));
    SetCCPAString("1NYN");
    Log::Info(Tag::ADS, "CCPA consent revoked");
    Instance().ClosePopup();
    TheGdprManagerState().consentButtonClicked = true;
}

// TCFHandled does not count here, since that status is not one of the two answers this popup
// stores.
bool GdprManager::HasBeenShownBefore() {
    const int status = GetStatus();
    return status == static_cast<int>(ConsentStatus::Consented) || status == static_cast<int>(ConsentStatus::Denied);
}

void GdprManager::OpenPopup() { Instance().OpenPopup(); }

Platform::Engine::RoutineHandle GdprManager::AskConsentAsync(bool forced) {
    return CoroutineManager::Invoke(AskConsentIEnumerator(forced));
}

Platform::Engine::Routine GdprManager::AskConsentIEnumerator(bool forced) {
    // A forced request skips the check and opens the popup even where the rule does not apply or
    // consent is already stored.
    if (!forced && !ConsentShouldBeRequested()) co_return;
    GdprManagerState& state = TheGdprManagerState();
    // Cleared before the popup opens; a flag left over from an earlier answer would end the wait
    // below at once. The state reference stays valid across the suspensions because the state is
    // static.
    state.consentButtonClicked = false;
    OpenPopup();
    // The popup may also go without an answer (its back button in privacy mode, or a template that
    // could not be made): the request then ends and the stored status stays as it was.
    while (!state.consentButtonClicked && state.privacyPanel != nullptr) co_await Platform::Engine::NextFrame{};
}

bool GdprManager::LoaderHoldRequired() {
    // Without a running location request there is nothing to wait for. While one runs, a user who
    // would be asked is held until the location is fresh and confident; for others, confident is
    // enough.
    if (!Tools::GeoLocation::IsRequesting()) return false;
    if (ShouldRequestQuietly() && !Tools::GeoLocation::IsFresh()) return true;
    return !Tools::GeoLocation::IsConfident();
}

GameObject* GdprManager::PrivacyPanel() { return TheGdprManagerState().privacyPanel.Get(); }

void GdprManager::SetPrivacyPanel(GameObject* panel) { TheGdprManagerState().privacyPanel = panel; }

// Drops the reference and leaves the click flag down, so a waiting request ends without a new
// status.
void GdprManager::OnPanelDismissed() { SetPrivacyPanel(nullptr); }

const Tools::LocationData& GdprManager::LocationData() { return TheGdprManagerState().locationData; }

// The old service object is destroyed and the next Instance() resolves a new one. The stored
// status and CCPA string are in the preferences and are not touched.
void GdprManager::ResetForTests() { TheGdprManagerState() = GdprManagerState{}; }

}  // namespace Lanmere::Corvane::Privacy
