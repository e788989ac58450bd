/*
 * Shows the privacy notice and lets a routine wait until it is closed. One static reference links
 * the two sides: OpenPopup sets it, AskConsentIEnumerator polls it each frame, and ClosePopup
 * clears it after storing that the notice was seen. A custom popup must therefore lead to
 * ClosePopup as well, or the seen mark is not stored.
 */
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/monetization/privacy/PrivacyTemplates.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Platform::Engine::GameObject;

Platform::Engine::ObjectRef<GameObject>& TheInfoPopup() {
    static Platform::Engine::ObjectRef<GameObject> popup;
    return popup;
}

}  // namespace

Platform::Engine::RoutineHandle PrivacyNoticeManager::AskConsentAsync(bool forced) {
    return Core::Internal::CoroutineManager::Invoke(AskConsentIEnumerator(forced));
}

// If OpenPopup finds no template, the reference stays empty and the routine ends without waiting.
// The seen mark is then not set, so a later request tries again.
Platform::Engine::Routine PrivacyNoticeManager::AskConsentIEnumerator(bool forced) {
    if (InfoPopupSeen() && !forced) co_return;
    OpenPopup();
    while (TheInfoPopup() != nullptr) co_await Platform::Engine::NextFrame{};
}

void PrivacyNoticeManager::OpenPopup() {
    // A second request doesn't open a second notice; its routine waits for the one already open.
    if (TheInfoPopup() != nullptr) return;
    Internal::PrivacyViews::EnsureEventSystem();
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    const Core::ResourceData* resources = Core::ResourceData::Instance();
    GameObject& canvas = Core::Internal::UIElements::CanvasTransform().GetGameObject();
    // The developer's template comes first. If its name is empty or not in the catalogue, the code
    // falls through to the configured or built-in one.
    if (developer != nullptr && !developer->CustomPrivacyPopup.empty()) {
        if (const GameObject* custom = Platform::Engine::TemplateCatalog::Load(developer->CustomPrivacyPopup)) {
            // A template with its own Canvas is created without a parent; one without is placed
            // under the SDK's canvas, which it needs to be drawn.
            const bool ownCanvas = custom->GetComponent<Platform::Engine::Canvas>() != nullptr;
            TheInfoPopup() = &GameObject::Instantiate(*custom, ownCanvas ? nullptr : &canvas);
            return;
        }
    }
    const std::string name = resources != nullptr && !resources->PrivacyPopup.empty()
                                 ? resources->PrivacyPopup
                                 : std::string(PrivacyTemplates::PrivacyPopup);
    if (const GameObject* original = Platform::Engine::TemplateCatalog::Load(name)) {
        TheInfoPopup() = &GameObject::Instantiate(*original, &canvas);
    } else {
        Core::Log::Error(Core::Internal::Tag::PRIVACY, "There is no privacy notice template '" + name + "'");
    }
}

// The seen mark is stored before the reference is cleared, so a waiting routine goes on only once
// the answer is kept. With no notice open, nothing is stored.
void PrivacyNoticeManager::ClosePopup() {
    GameObject* popup = TheInfoPopup().Get();
    if (popup == nullptr) return;
    SetInfoPopupSeen(true);
    TheInfoPopup().Reset();
    // The shared reference is already empty, so the delayed call keeps its own. It is checked
    // again there because the object may be gone by then. The delay of 0 s hands the destruction
    // to a routine, since the close usually comes from a button inside the popup.
    Platform::Engine::ObjectRef<GameObject> kept = popup;
    Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime([kept] {
        if (kept != nullptr) GameObject::Destroy(*kept);
    }, 0.0f);
}

// A missing key reads as 0, and any stored value other than 1 counts as not seen.
bool PrivacyNoticeManager::InfoPopupSeen() { return Platform::Engine::Prefs().GetInt(INFO_POPUP_SEEN_KEY, 0) == 1; }

void PrivacyNoticeManager::SetInfoPopupSeen(bool seen) { Platform::Engine::Prefs().SetInt(INFO_POPUP_SEEN_KEY, seen ? 1 : 0); }

GameObject* PrivacyNoticeManager::InfoPopup() { return TheInfoPopup().Get(); }

void PrivacyNoticeManager::ResetForTests() { TheInfoPopup().Reset(); }

}  // namespace Lanmere::Corvane::Privacy
