#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane::Monetization {

// The service lookup of one mediation or purchase module: the implementation class of a base type
// on this platform, by the module's own table (base full name → implementation full name). This
// build carries no such module, so the table holds only what Register put in it. Main thread.
template <class Module>
class ModuleReflectionHelper {
public:
    ModuleReflectionHelper() = delete;

    static void Register(std::string baseFullName, std::string implementationFullName) {
        Table()[std::move(baseFullName)] = std::move(implementationFullName);
    }

    // The registered implementation of the base type; std::runtime_error when there is none.
    static const Platform::TypeInfo& GetServiceType(const Platform::TypeInfo& baseType) {
        const auto it = Table().find(baseType.FullName());
        const Platform::TypeInfo* type =
            it != Table().end() ? Platform::TypeRegistry::Global().Find(it->second) : nullptr;
        if (type == nullptr) throw std::runtime_error("Could not load type for '" + baseType.FullName() + "'");
        return *type;
    }

    // A new object of the implementation of T, announced on the engine's log as "Instance created: "
    // + its short name; an implementation that cannot be made as a T is an error.
    template <class T>
    static std::unique_ptr<T> GetServiceInstance() {
        const Platform::TypeInfo& type = GetServiceType(Platform::TypeOf<T>());
        Platform::Engine::LogConsole::Info("Instance created: " + type.Name());
        auto instance = Platform::TypeRegistry::Global().Create<T>(type);
        if (!instance) {
            throw std::runtime_error("Cannot create an instance of " + type.FullName() + " as " +
                                     Platform::TypeOf<T>().FullName());
        }
        return instance;
    }

    static void ResetForTests() { Table().clear(); }

private:
    static std::map<std::string, std::string, std::less<>>& Table() {
        static std::map<std::string, std::string, std::less<>> table;
        return table;
    }
};

struct MaxModule;
struct MediationModule;
struct PurchaserModule;
// The primary mediation's, the second mediation's and the store purchaser's lookups.
using MaxReflectionHelper = ModuleReflectionHelper<MaxModule>;
using MediationModuleReflectionHelper = ModuleReflectionHelper<MediationModule>;
using PurchaserReflectionHelper = ModuleReflectionHelper<PurchaserModule>;

}  // namespace Lanmere::Corvane::Monetization
