#pragma once

#include <string>

#include "sdk/core/location/BaseAssemblyLocator.h"

namespace Lanmere::Corvane::Core::Internal {

// The Android module's locator (module "Corvane.Android"). It answers the Android class of the 20
// bases that have one, and keeps the placeholders for the logger, the engine callback hub and the
// country-tier tracker. An Android class that this build does not carry (not registered by name)
// leaves its base to the placeholder, as a build without that module would.
class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
public:
    std::string NativeConsent() const override;
    std::string AutoRotationDetector() const override;
    std::string InAppRating() const override;
    std::string MailSender() const override;
    std::string NativeData() const override;
    std::string NativeConsentBeggar() const override;
    std::string NativePopup() const override;
    std::string DeviceClassifier() const override;
    std::string NotificationManager() const override;
    std::string GdprManager() const override;
    std::string BottomAreaBlocker() const override;
    std::string BaseUserIdentification() const override;
    std::string BaseUserDataSynchronizer() const override;
    std::string NativeGallery() const override;
    std::string PreciseLocale() const override;
    std::string SocialMediaManager() const override;
    std::string CrossPromotionManager() const override;
    std::string GameCenterManager() const override;
    std::string PlayPassManager() const override;
    std::string QuickActionManager() const override;
};

}  // namespace Lanmere::Corvane::Core::Internal
