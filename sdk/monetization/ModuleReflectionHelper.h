#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane::Monetization {

// The locator of one optional mediation module: maps each base type the module serves (by full
// name) to the class that implements it on this platform. Init fills the map once.
class ModuleAssemblyLocator {
public:
    virtual ~ModuleAssemblyLocator() = default;
    virtual void Init() = 0;
    // The implementation's full name; nullptr for a base type the map lacks.
    const std::string* GetServiceType(std::string_view baseFullName) const;

protected:
    std::map<std::string, std::string, std::less<>> _serviceTypes;
};

// The service lookup of one mediation module. On first use it finds the module's locator for the
// running platform by name, Module::LocatorName + the platform word, first as a class of the module
// Module::ModulePrefix + the word, then by the class name alone, else the module's default locator,
// and calls its Init; the locator then holds for the process. The platform word is the SDK's
// ("Editor", "Android", "IOS", "Placeholder"), the editor counting as "Placeholder" for a module
// that has no editor part. Main thread.
template <class Module>
class ModuleReflectionHelper {
public:
    ModuleReflectionHelper() = delete;

    static ModuleAssemblyLocator& Locator();
    static const std::string& PlatformSuffix();

    // The implementation the locator maps the base type to; std::runtime_error when there is none
    // or the build does not carry it.
    static const Platform::TypeInfo& GetServiceType(const Platform::TypeInfo& baseType);

    // A new object of the implementation of T, announced on the engine's debug log as "Instance created: "
    // + its short name; an implementation that cannot be made as a T is an error.
    template <class T>
    static std::unique_ptr<T> GetServiceInstance() {
        const Platform::TypeInfo& type = GetServiceType(Platform::TypeOf<T>());
        Platform::Engine::LogConsole::Debug("Instance created: " + type.Name());
        auto instance = Platform::TypeRegistry::Global().Create<T>(type);
        if (!instance) {
            throw std::runtime_error("Cannot create an instance of " + type.FullName() + " as " +
                                     Platform::TypeOf<T>().FullName());
        }
        return instance;
    }

    // Forgets the locator: the next use finds it again, for the SDK's platform word then.
    static void ResetForTests();
};

// The primary mediation's module (its interpreter) and the mediation core's module (the
// header-bidding interpreter).
struct MaxModule {
    static constexpr std::string_view LocatorName = "Lanmere.Corvane.Monetization.Internal.Max.AssemblyLocator";
    static constexpr std::string_view ModulePrefix = "Corvane.Mediation.Max.";
    static constexpr bool HasEditorPart = true;
    static std::unique_ptr<ModuleAssemblyLocator> DefaultLocator();
};
struct MediationModule {
    static constexpr std::string_view LocatorName = "Lanmere.Corvane.Monetization.Internal.AssemblyLocator";
    static constexpr std::string_view ModulePrefix = "Corvane.Mediation.";
    static constexpr bool HasEditorPart = false;
    static std::unique_ptr<ModuleAssemblyLocator> DefaultLocator();
};

using MaxReflectionHelper = ModuleReflectionHelper<MaxModule>;
using MediationModuleReflectionHelper = ModuleReflectionHelper<MediationModule>;
extern template class ModuleReflectionHelper<MaxModule>;
extern template class ModuleReflectionHelper<MediationModule>;

}  // namespace Lanmere::Corvane::Monetization
