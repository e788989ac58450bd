#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Routine.h"
#include "sdk/device/LocationData.h"
#include "sdk/monetization/privacy/PrivacyTypes.h"

namespace Platform::Engine {
class GameObject;
}

namespace Lanmere::Corvane::Privacy {
namespace Internal {

// The platform's side of the own consent popup: whether it applies to a location, and opening and
// closing it. The platform's implementation keeps this behaviour (GdprManagerAndroid);
// GdprManagerPlaceholder, where there is none, never applies.
class BaseGdprManager {
public:
    virtual ~BaseGdprManager() = default;

    // True for country "US" with region "CA".
    virtual bool IsGDPRApplicable(const Tools::LocationData& location);
    // Opens the popup under the SDK's overlay canvas (or on its own, for a custom template with a
    // canvas of its own) and keeps it in GdprManager's PrivacyPanel; nothing while one is open.
    virtual void OpenPopup();
    // Forgets the open popup and removes it after 0 s of real time.
    virtual void ClosePopup();
};

class GdprManagerPlaceholder final : public BaseGdprManager {
public:
    bool IsGDPRApplicable(const Tools::LocationData&) override { return false; }
};

class GdprManagerAndroid final : public BaseGdprManager {};

}  // namespace Internal

// The SDK's own consent popup for players located in California, and its stored answer: a
// ConsentStatus under "CVQ.GDPRStatus" with the IAB US Privacy string under "IABUSPrivacy_String".
// The TCF form marks the status TCFHandled when it shows. Main thread.
class GdprManager {
public:
    GdprManager() = delete;

    static constexpr std::string_view GDPR_STATUS_KEY = "CVQ.GDPRStatus";
    static constexpr std::string_view CCPA_STRING_KEY = "IABUSPrivacy_String";
    static constexpr int LOCATION_TIMEOUT_SECONDS = 4;

    static Internal::BaseGdprManager& Instance();

    // Asks for the location and keeps the answer for the applicability test.
    static void Init();
    static bool ConsentShouldBeRequested();
    static int GetStatus();
    static void SetStatus(int status);
    static void SetCCPAString(std::string_view value);
    static void ApplyConsent();
    static void RevokeConsent();
    // The stored status is Consented or Denied.
    static bool HasBeenShownBefore();
    static void OpenPopup();
    static Platform::Engine::RoutineHandle AskConsentAsync(bool forced);
    // Unless forced, ends at once when consent need not be asked; else opens the popup and waits
    // until it is answered, or until it is removed without an answer.
    static Platform::Engine::Routine AskConsentIEnumerator(bool forced);
    static bool LoaderHoldRequired();

    // The open popup, or none.
    static Platform::Engine::GameObject* PrivacyPanel();
    static void SetPrivacyPanel(Platform::Engine::GameObject* panel);
    // The popup was removed without an answer (its back button in privacy mode): the waiting request
    // ends, the stored status stays.
    static void OnPanelDismissed();
    static const Tools::LocationData& LocationData();

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
