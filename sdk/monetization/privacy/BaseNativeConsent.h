#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/privacy/PrivacyTypes.h"

namespace Lanmere::Corvane::Privacy::Internal {

// The platform's tracking authorization behind NativeConsentManager: the platform's implementation
// (NativeConsentAndroid), or NativeConsentPlaceholder where there is none. Main thread.
class BaseNativeConsent {
public:
    // The advertising id, whether tracking is enabled, and an error text.
    using AdIdCallback = Listener<void(std::string, bool, std::string)>;

    virtual ~BaseNativeConsent() = default;

    virtual AuthorizationStatus GetAuthorizationStatus() = 0;
    virtual bool FlowCompleted() { return true; }
    virtual void GetAdIdAsync(AdIdCallback callback) = 0;
    virtual void UpdateConversionValue(std::int32_t) {}
    virtual bool PromptRequired() { return false; }
    // Asks the platform's prompt; the base answers Authorized at once.
    virtual void NativeConsentOptIn(Listener<void(AuthorizationStatus)> callback) {
        Tools::Internal::SafeInvoke(callback, AuthorizationStatus::Authorized);
    }
    virtual bool IsPopupShownBefore() { return false; }
    virtual void OpenSettings() {}
};

// Where the platform has no tracking authorization: Authorized, and the advertising id "default".
class NativeConsentPlaceholder final : public BaseNativeConsent {
public:
    AuthorizationStatus GetAuthorizationStatus() override { return AuthorizationStatus::Authorized; }
    void GetAdIdAsync(AdIdCallback callback) override { Tools::Internal::SafeInvoke(callback, std::string("default"), true, std::string()); }
};

// The platform's tracking authorization and advertising id (Platform::Services::TrackingAuthorization):
// the platform's status, prompt and id as it gives them.
class NativeConsentAndroid final : public BaseNativeConsent {
public:
    AuthorizationStatus GetAuthorizationStatus() override;
    bool FlowCompleted() override;
    void GetAdIdAsync(AdIdCallback callback) override;
    bool PromptRequired() override;
    void NativeConsentOptIn(Listener<void(AuthorizationStatus)> callback) override;
};

}  // namespace Lanmere::Corvane::Privacy::Internal
