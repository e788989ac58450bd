#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane::Core::Internal {

class BaseAssemblyLocator;

// Creates the SDK's platform-dependent services. On first use it finds the locator of the running
// platform by name, "Lanmere.Corvane.Core.Internal.AssemblyLocator" + the platform word ("Editor",
// "Android", "IOS" or "Placeholder"), first in the module "Corvane." + word, then by the name alone,
// and falls back to the placeholder locator when the build carries neither; the locator and its
// map then hold for the process. Each SDK facade asks GetServiceInstance once and keeps the object.
// Main thread; the first use is guarded for the logger, which may be made off it.
class ReflectionHelper {
public:
    ReflectionHelper() = delete;

    static BaseAssemblyLocator& Locator();
    static const std::string& PlatformSuffix();

    // The implementation of a base type: its full name by the locator's map (std::out_of_range for
    // a type that is not one of the service bases), then its registered type (std::runtime_error
    // when the build does not carry it).
    static const Platform::TypeInfo& GetServiceType(const Platform::TypeInfo& baseType);

    // A new service object for base type T, announced on the engine's debug log as
    // "Instance created: " + the implementation's short name. Fails with the creation error when the
    // implementation cannot be made as a T.
    template <class T>
    static std::unique_ptr<T> GetServiceInstance() {
        const Platform::TypeInfo& type = GetServiceType(Platform::TypeOf<T>());
        AnnounceInstance(type);
        auto instance = Platform::TypeRegistry::Global().Create<T>(type);
        if (!instance) {
            throw std::runtime_error("Cannot create an instance of " + type.FullName() + " as " +
                                     Platform::TypeOf<T>().FullName());
        }
        return instance;
    }

    // The platform word for the engine's platform settings.
    static std::string PlatformWordFor(bool isEditor, std::string_view runtimePlatformName);

    // Test fixtures: forgets the locator; the next use finds it again, for the given platform word or,
    // when empty, for the engine's platform.
    static void ResetForTests(std::string platformWord = {});

private:
    static void AnnounceInstance(const Platform::TypeInfo& type);
};

}  // namespace Lanmere::Corvane::Core::Internal
