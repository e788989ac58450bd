#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/monetization/privacy/BaseCMP.h"

namespace Lanmere::Corvane::Privacy {

// The form service of the consent-management form SDK (Platform::Services::ConsentFormService),
// kept in an optional module and created by its class name. The form SDK answers from a worker
// thread; each answer is carried to the main thread (the SDK's main-thread queue) before it is
// handled, so that the logger, the listeners and the form's host are only touched there.
class GoogleCMP final : public BaseCMP {
public:
    GoogleCMP() = default;
    GoogleCMP(const GoogleCMP&) = delete;
    GoogleCMP& operator=(const GoogleCMP&) = delete;
    ~GoogleCMP() override { *_alive = false; }

    std::string Name() const override { return "google"; }
    std::int64_t Id() const override { return 300; }
    void Load() override;
    void Show() override;
    void ForceShow() override;
    bool IsAdStorageConsentGiven() override;
    bool IsAdsUserDataConsentGiven() override;
    bool IsAdsPersonalizationConsentGiven() override;
    bool IsAnalyticsConsentGiven() override;

    void OnLoaded(bool formLoaded, const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    void ShowPrivacyOptionsForm();
    // The form SDK's consent status asks for the form: "required", or a value outside the four known.
    static bool IsConsentNeededInternal(int consentStatus);

private:
    // Cleared when the service goes; answers queued for it are then dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _hasForm = false;
    std::string _currentTCString;
};

}  // namespace Lanmere::Corvane::Privacy
