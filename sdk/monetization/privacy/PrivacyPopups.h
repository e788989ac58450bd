#pragma once

#include <array>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace Lanmere::Corvane::Privacy {

// The SDK's own consent popup. Its pages are the children "Page0" (the first page), "Page1" (behind
// the learn-more button) and "Page2" (the settings page); its buttons are found by name when the
// view starts. Two choices (personalised ads, analytics) start on, except on iOS outside the loader
// scene when tracking is Restricted or Denied; only the combined answer is stored. Outside the
// loader scene it opens in privacy mode, on the settings page, and sends nothing; otherwise it opens
// on the first page and sends "gdpr_status" {"status": 0}.
class DefaultGdprPopup final : public Platform::Engine::Cloneable<DefaultGdprPopup> {
public:
    void Show(bool privacyMode);
    void GoToPage(int index);
    void CheckPrivacyModeAndGoBack();
    void ChangeBothConsents();
    void ChangeConsent1();
    void ChangeConsent2();
    void SetConsentTicks();
    void ConsentBothAndAskConfirmation();
    void ContinueToGame();
    void OpenPrivacyPolicy();

    bool Consent1() const { return _consent1Value; }
    bool Consent2() const { return _consent2Value; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    bool PrivacyMode() const { return _privacyMode; }

protected:
    void Start() override;

private:
    Platform::Engine::GameObject* Page(int index);
    void Tick(const char* name, bool on);

    bool _consent1Value = true;
    bool _consent2Value = true;
    int _currentPageIndex = 0;
    bool _privacyMode = false;
};

// For custom popup templates: the child "ConsentButton" applies consent, the optional child
// "RevokeButton" revokes it.
class BasePrivacyCaller final : public Platform::Engine::Cloneable<BasePrivacyCaller> {
protected:
    void Start() override;
};

// The privacy notice: "ContinueButton" closes it, "PrivacyPolicyButton" opens the privacy policy.
class DefaultPrivacyPopup final : public Platform::Engine::Cloneable<DefaultPrivacyPopup> {
public:
    void ClosePanel();

protected:
    void Start() override;
};

}  // namespace Lanmere::Corvane::Privacy
