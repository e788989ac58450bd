#include "sdk/core/location/AssemblyLocatorAndroid.h"

#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/location/ServiceNames.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

// The Android class of a slot when the build carries it, else the placeholder.
std::string AndroidOrPlaceholder(std::size_t slot) {
    const auto& service = ServiceNames::All[slot];
    if (Platform::TypeRegistry::Global().Find(service.Android) != nullptr) return std::string(service.Android);
    return std::string(service.Placeholder);
}

}  // namespace

std::string AssemblyLocatorAndroid::NativeConsent() const { return AndroidOrPlaceholder(0); }
std::string AssemblyLocatorAndroid::AutoRotationDetector() const { return AndroidOrPlaceholder(1); }
std::string AssemblyLocatorAndroid::InAppRating() const { return AndroidOrPlaceholder(3); }
std::string AssemblyLocatorAndroid::MailSender() const { return AndroidOrPlaceholder(5); }
std::string AssemblyLocatorAndroid::NativeConsentBeggar() const { return AndroidOrPlaceholder(7); }
std::string AssemblyLocatorAndroid::NativeData() const { return AndroidOrPlaceholder(8); }
std::string AssemblyLocatorAndroid::NativePopup() const { return AndroidOrPlaceholder(9); }
std::string AssemblyLocatorAndroid::DeviceClassifier() const { return AndroidOrPlaceholder(10); }
std::string AssemblyLocatorAndroid::NotificationManager() const { return AndroidOrPlaceholder(11); }
std::string AssemblyLocatorAndroid::GdprManager() const { return AndroidOrPlaceholder(12); }
std::string AssemblyLocatorAndroid::BottomAreaBlocker() const { return AndroidOrPlaceholder(13); }
std::string AssemblyLocatorAndroid::BaseUserIdentification() const { return AndroidOrPlaceholder(14); }
std::string AssemblyLocatorAndroid::BaseUserDataSynchronizer() const { return AndroidOrPlaceholder(15); }
std::string AssemblyLocatorAndroid::NativeGallery() const { return AndroidOrPlaceholder(16); }
std::string AssemblyLocatorAndroid::SocialMediaManager() const { return AndroidOrPlaceholder(17); }
std::string AssemblyLocatorAndroid::PreciseLocale() const { return AndroidOrPlaceholder(18); }
std::string AssemblyLocatorAndroid::CrossPromotionManager() const { return AndroidOrPlaceholder(19); }
std::string AssemblyLocatorAndroid::GameCenterManager() const { return AndroidOrPlaceholder(20); }
std::string AssemblyLocatorAndroid::QuickActionManager() const { return AndroidOrPlaceholder(21); }
std::string AssemblyLocatorAndroid::PlayPassManager() const { return AndroidOrPlaceholder(22); }

}  // namespace Lanmere::Corvane::Core::Internal
