#include "sdk/CorvaneTypes.h"

#include "platform/engine/Component.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/core/ui/CorvaneTemplates.h"
#include "sdk/core/ui/PreATTContentSizeFitter.h"
#include "sdk/core/engine/MonoManagerPlaceholder.h"
#include "sdk/core/location/AssemblyLocatorAndroid.h"
#include "sdk/core/location/AssemblyLocatorPlaceholder.h"
#include "sdk/core/location/AutoRotationDetectorPlaceholder.h"
#include "sdk/core/logging/LogPlaceholder.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/device/PreciseLocalePlaceholder.h"

namespace Lanmere::Corvane {

void RegisterTypes(Platform::TypeRegistry& registry) {
    using namespace Core;
    using namespace Core::Internal;
    constexpr std::string_view core = "Corvane";

    // Service location: the locators by platform module, then the service bases and what serves them.
    registry.Add<BaseAssemblyLocator>(core);
    registry.Add<AssemblyLocatorPlaceholder, BaseAssemblyLocator>(core);
    registry.Add<AssemblyLocatorAndroid, BaseAssemblyLocator>("Corvane.Android");
    registry.Add<BaseLog>(core);
    registry.Add<LogPlaceholder, BaseLog>(core);
    registry.Add<BaseAutoRotationDetector>(core);
    registry.Add<AutoRotationDetectorPlaceholder, BaseAutoRotationDetector>(core);
    registry.Add<BaseMonoManager, Platform::Engine::Component>(core);
    registry.Add<MonoManagerPlaceholder, BaseMonoManager>(core);
    registry.Add<Tools::Internal::BaseNativeData>(core);
    registry.Add<Tools::Internal::NativeDataPlaceholder, Tools::Internal::BaseNativeData>(core);
    registry.Add<Tools::BaseDeviceClassifier>(core);
    registry.Add<Tools::DeviceClassifierPlaceholder, Tools::BaseDeviceClassifier>(core);
    registry.Add<Tools::Internal::BasePreciseLocale>(core);
    registry.Add<Tools::Internal::PreciseLocalePlaceholder, Tools::Internal::BasePreciseLocale>(core);

    // The SDK's components and its own screen templates.
    registry.Add<OrientationManager, Platform::Engine::Component>(core);
    registry.Add<PreATTContentSizeFitter, Platform::Engine::Component>(core);
    CorvaneTemplates::Register();
}

}  // namespace Lanmere::Corvane
