/*
 * Connects the buttons of the consent popups to the managers. Each component's Start looks up the
 * buttons by name under its own object, so the names must match those in the templates.
 * DefaultGdprPopup keeps its two choices and the page shown in memory; the choices reach
 * GdprManager only through ContinueToGame, as one yes or no. The other two components keep no
 * state and pass each tap straight on.
 */
#include "sdk/monetization/privacy/PrivacyPopups.h"

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Internal::PrivacyViews;
using Platform::Engine::GameObject;

// A missing button is skipped without an error, which lets templates leave out optional ones.
void Wire(GameObject& root, const char* name, std::function<void()> action) {
    if (auto* button = PrivacyViews::FindButton(root, name)) button->SetAction(std::move(action));
}

bool OnIPhone() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Settings().PlatformKind == Platform::Engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

// The choices are set before the ticks and the first page are shown, so the popup appears with its
// final values.
void DefaultGdprPopup::Start() {
    const bool inLoader = PrivacyManager::IsLoaderSceneActive();
    const AuthorizationStatus tracking = NativeConsentManager::GetAuthorizationStatus();
    const bool trackingRefused = tracking == AuthorizationStatus::Restricted || tracking == AuthorizationStatus::Denied;
    // Both start off only when all three conditions hold. On an iPhone with tracking Denied, they
    // start off when opened from the settings but on in the loader scene.
    _consent1Value = _consent2Value = !(OnIPhone() && !inLoader && trackingRefused);
    SetConsentTicks();

    GameObject& root = GetGameObject();
    Wire(root, "ConsentButton0", [this] { ChangeBothConsents(); });
    Wire(root, "ConsentButton1", [this] { ChangeConsent1(); });
    Wire(root, "ConsentButton2", [this] { ChangeConsent2(); });
    Wire(root, "SupportButton", [this] { ConsentBothAndAskConfirmation(); });
    Wire(root, "PlayButton", [this] { ContinueToGame(); });
    Wire(root, "SaveButton", [this] { ContinueToGame(); });
    Wire(root, "LearnMoreButton", [this] { GoToPage(1); });
    Wire(root, "SettingsButton", [this] { GoToPage(2); });
    Wire(root, "ChangeButton", [this] { GoToPage(2); });
    Wire(root, "Page3BackButton", [this] { CheckPrivacyModeAndGoBack(); });
    Wire(root, "IUnderstandButton", [] { GdprManager::RevokeConsent(); });
    Wire(root, "PrivacyPolicyButton", [this] { OpenPrivacyPolicy(); });
    Show(!inLoader);
}

GameObject* DefaultGdprPopup::Page(int index) {
    return PrivacyViews::Find(GetGameObject(), "Page" + std::to_string(index));
}

// Hides all three pages first, since the template may have any of them active, then shows page 2
// in privacy mode or page 0 otherwise. Missing pages are skipped.
void DefaultGdprPopup::Show(bool privacyMode) {
    _privacyMode = privacyMode;
    for (int i = 0; i < 3; ++i) {
        if (GameObject* page = Page(i)) page->SetActive(false);
    }
    _currentPageIndex = privacyMode ? 2 : 0;
    if (GameObject* page = Page(_currentPageIndex)) page->SetActive(true);
    if (!privacyMode) Core::Internal::Reporting::LogEvent("gdpr_status", {{"status", std::int32_t{0}}});
}

// Hiding comes before showing, so going to the page already open leaves it visible. The index is
// stored even if that page doesn't exist.
void DefaultGdprPopup::GoToPage(int index) {
    if (GameObject* current = Page(_currentPageIndex)) current->SetActive(false);
    if (GameObject* next = Page(index)) next->SetActive(true);
    _currentPageIndex = index;
}

// Only privacy mode closes the popup here. In the loader, going back leads to page 0, so an answer
// is still needed to go on.
void DefaultGdprPopup::CheckPrivacyModeAndGoBack() {
    if (!_privacyMode) {
        GoToPage(0);
        return;
    }
    // Removed without an answer: the request that opened it ends, the stored status stays.
    if (GdprManager::PrivacyPanel() == &GetGameObject()) GdprManager::OnPanelDismissed();
    GameObject::Destroy(GetGameObject());
}

// Turns both on only when both are off. With one on and one off, the result is both off, which
// matches the tick of button 0 being on while either choice is.
void DefaultGdprPopup::ChangeBothConsents() {
    const bool on = !_consent1Value && !_consent2Value;
    _consent1Value = _consent2Value = on;
    SetConsentTicks();
}

void DefaultGdprPopup::ChangeConsent1() {
    _consent1Value = !_consent1Value;
    SetConsentTicks();
}

void DefaultGdprPopup::ChangeConsent2() {
    _consent2Value = !_consent2Value;
    SetConsentTicks();
}

void DefaultGdprPopup::Tick(const char* name, bool on) {
    if (GameObject* tick = PrivacyViews::Find(GetGameObject(), name)) tick->SetActive(on);
}

// Has to follow each change of the two values, as the ticks are not updated otherwise. Tick 0
// stands for either choice: with true and false, ticks 0 and 1 show and tick 2 doesn't.
void DefaultGdprPopup::SetConsentTicks() {
    Tick("ConsentTick0", _consent1Value || _consent2Value);
    Tick("ConsentTick1", _consent1Value);
    Tick("ConsentTick2", _consent2Value);
}

// Sets both choices but stores nothing; the player still confirms with a button on page 0.
void DefaultGdprPopup::ConsentBothAndAskConfirmation() {
    _consent1Value = _consent2Value = true;
    SetConsentTicks();
    GoToPage(0);
}

// One choice is enough to apply consent: true and false applies it, and only false and false
// revokes it.
void DefaultGdprPopup::ContinueToGame() {
    if (_consent1Value || _consent2Value) {
        GdprManager::ApplyConsent();
    } else {
        GdprManager::RevokeConsent();
    }
}

void DefaultGdprPopup::OpenPrivacyPolicy() { PrivacyManager::OpenPrivacyPolicyURL(); }

void BasePrivacyCaller::Start() {
    Wire(GetGameObject(), "ConsentButton", [] { GdprManager::ApplyConsent(); });
    Wire(GetGameObject(), "RevokeButton", [] { GdprManager::RevokeConsent(); });
}

// Continuing goes through PrivacyNoticeManager, which ends the waiting request; opening the policy
// leaves the notice open.
void DefaultPrivacyPopup::Start() {
    Wire(GetGameObject(), "ContinueButton", [this] { ClosePanel(); });
    Wire(GetGameObject(), "PrivacyPolicyButton", [] { PrivacyManager::OpenPrivacyPolicyURL(); });
}

void DefaultPrivacyPopup::ClosePanel() { PrivacyNoticeManager::ClosePopup(); }

}  // namespace Lanmere::Corvane::Privacy
