#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanmere::Corvane::Core::Internal {

// Maps each platform-dependent SDK service base to the class that serves it on this platform. The
// 23 getters, one per base, answer the full name of the implementation; here each answers its
// placeholder, and a platform's locator overrides those it serves. Init fills the map once; the
// SDK core names no platform class at compile time, so implementations are created by name through
// the type registry. Created once per process by ReflectionHelper.
class BaseAssemblyLocator {
public:
    virtual ~BaseAssemblyLocator() = default;

    // Fills the map from the getters, in the fixed order of the base types.
    void Init();
    // The implementation's full name for a base type's full name; std::out_of_range for any other
    // name than the 23 bases (the map's missing-key error).
    const std::string& GetServiceType(std::string_view baseTypeName) const;
    // The map, in insertion order: (base type's full name, implementation's full name).
    const std::vector<std::pair<std::string, std::string>>& ServiceTypes() const { return serviceTypes_; }

    virtual std::string NativeConsent() const;
    virtual std::string AutoRotationDetector() const;
    virtual std::string CountryTierTracker() const;
    virtual std::string InAppRating() const;
    virtual std::string Log() const;
    virtual std::string MailSender() const;
    virtual std::string MonoManager() const;
    virtual std::string NativeData() const;
    virtual std::string NativeConsentBeggar() const;
    virtual std::string NativePopup() const;
    virtual std::string DeviceClassifier() const;
    virtual std::string NotificationManager() const;
    virtual std::string GdprManager() const;
    virtual std::string BottomAreaBlocker() const;
    virtual std::string BaseUserIdentification() const;
    virtual std::string BaseUserDataSynchronizer() const;
    virtual std::string NativeGallery() const;
    virtual std::string PreciseLocale() const;
    virtual std::string SocialMediaManager() const;
    virtual std::string CrossPromotionManager() const;
    virtual std::string GameCenterManager() const;
    virtual std::string PlayPassManager() const;
    virtual std::string QuickActionManager() const;

protected:
    BaseAssemblyLocator() = default;

private:
    std::vector<std::pair<std::string, std::string>> serviceTypes_;
};

}  // namespace Lanmere::Corvane::Core::Internal
