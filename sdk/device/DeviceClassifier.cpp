/*
 * Holds the one classifier behind the facade and creates it on first use. A reference from
 * Instance is valid only until ResetInstance destroys the object.
 */
#include "sdk/device/DeviceClassifier.h"

#include <memory>

#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::unique_ptr<BaseDeviceClassifier>& HeldDeviceClassifier() {
    static std::unique_ptr<BaseDeviceClassifier> instance;
    return instance;
}

}  // namespace

BaseDeviceClassifier& DeviceClassifier::Instance() {
    auto& instance = HeldDeviceClassifier();
    if (instance == nullptr) instance = Core::Internal::ReflectionHelper::GetServiceInstance<BaseDeviceClassifier>();
    return *instance;
}

void DeviceClassifier::ResetInstance() { HeldDeviceClassifier().reset(); }

DeviceClassifierPlaceholder* DeviceClassifierPlaceholder::Current() {
    // The pointer form of dynamic_cast gives nullptr for another type. Asking also creates the
    // classifier if none is held yet.
    return dynamic_cast<DeviceClassifierPlaceholder*>(&DeviceClassifier::Instance());
}

}  // namespace Lanmere::Corvane::Tools
