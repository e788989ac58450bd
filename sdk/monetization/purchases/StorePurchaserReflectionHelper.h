#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane::IAP::Internal::Store {

// The store purchaser's map from a base type to its implementation on this platform. Init fills it
// with one entry: BaseMainPurchaser → the class the MainPurchaser property names.
class BaseAssemblyLocator {
public:
    virtual ~BaseAssemblyLocator() = default;
    void Init();
    // The implementation's full name; nullptr for a base type the map lacks.
    const std::string* GetServiceType(std::string_view baseFullName) const;

protected:
    virtual std::string MainPurchaser() const;

private:
    std::map<std::string, std::string, std::less<>> _serviceTypes;
};

class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {};

class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
protected:
    std::string MainPurchaser() const override;
};

// Finds the store purchaser's locator once per process: "Lanmere.Corvane.IAP.Internal.Store.
// AssemblyLocator" + the platform word ("Android", "IOS", otherwise "Placeholder") in the module
// "Corvane.IAP.Store." + the word, else by the class name alone, else the placeholder locator.
// Main thread.
class StorePurchaserReflectionHelper {
public:
    StorePurchaserReflectionHelper() = delete;

    static BaseAssemblyLocator& Locator();
    // The registered implementation of a base type; std::runtime_error when there is none.
    static const Platform::TypeInfo& GetServiceType(const Platform::TypeInfo& baseType);

    // A new object of the implementation of T, announced on the engine's debug log as "Instance created: "
    // + its name.
    template <class T>
    static std::unique_ptr<T> GetServiceInstance() {
        const Platform::TypeInfo& type = GetServiceType(Platform::TypeOf<T>());
        Platform::Engine::LogConsole::Debug("Instance created: " + type.Name());
        auto instance = Platform::TypeRegistry::Global().Create<T>(type);
        if (!instance) throw std::runtime_error("Cannot create an instance of " + type.FullName());
        return instance;
    }

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::IAP::Internal::Store
