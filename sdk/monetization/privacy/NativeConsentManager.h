#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/privacy/BaseNativeConsent.h"

namespace Lanmere::Corvane::Privacy {

// The platform's tracking authorization: its status, an optional pre-prompt popup of the SDK's own
// before the platform's prompt, the listeners of status changes, the advertising id (kept by
// PrivacyManager) and the start of the SDK's load timer once the status is known. Without a prompt
// (this platform) Init fetches the advertising id and starts the load timer at once. Main thread.
class NativeConsentManager {
public:
    NativeConsentManager() = delete;

    using StatusListener = Listener<void(AuthorizationStatus)>;

    static constexpr std::string_view ATT_STATUS_CHANGED_EVENT_KEY = "att_status_changed";

    static Internal::BaseNativeConsent& Instance();
    static AuthorizationStatus GetAuthorizationStatus() { return Instance().GetAuthorizationStatus(); }

    static void Init();
    // The platform prompt is still pending: NotDetermined, its flow not completed, not the Arcade store.
    static bool LoaderHoldRequired();

    // With a prompt required the listener is kept for every change; otherwise it is called at once
    // with Authorized (Arcade store) or the current status.
    static void AddAuthorizationStatusChangedListener(const StatusListener& listener);
    static void RemoveAuthorizationStatusChangedListener(const StatusListener& listener);
    // Sends "att_status_changed" {"status", "popupId"}, then calls the listeners.
    static void InvokeAuthorizationStatusChanged(AuthorizationStatus status);
    // Logs the answer and keeps a non-empty id (PrivacyManager::SetIDFA).
    static void HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                    const std::string& errorMsg);

    static void UpdateConversionValue(std::int32_t value);
    static void OpenSettingsIfDeclined();
    static bool IsConsentPopupShownBefore() { return Instance().IsPopupShownBefore(); }

    // Shows one of the pre-prompt templates (the developer's when there are any, else the SDK's),
    // picked at random, and sends "pre_att_shown"; the popup's continue calls `callback` safely and
    // removes the popup. Nothing at all without a template.
    static void ShowPreATTPopup(Listener<void()> callback);
    // One of the templates, drawn uniformly; its name becomes the pre-prompt id. Empty for none.
    static std::string GetPreATTPrefab(const std::vector<std::string>& templates);
    // The name of the template chosen last; empty before.
    static const std::string& PreATTPrefabId();

    // The conversion values handed over, in order (tests).
    static const std::vector<std::int32_t>& ConversionValues();
    // Test fixtures: a fresh instance, no listeners, no template chosen, no values.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
