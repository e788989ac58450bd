#include "sdk/monetization/ModuleReflectionHelper.h"

#include "sdk/core/location/ReflectionHelper.h"

namespace Lanmere::Corvane::Monetization {
namespace {

template <class Module>
struct ModuleLocatorState {
    std::unique_ptr<ModuleAssemblyLocator> locator;
    std::string suffix;
};

template <class Module>
ModuleLocatorState<Module>& TheModuleLocatorState() {
    static ModuleLocatorState<Module> state;
    return state;
}

template <class Module>
ModuleLocatorState<Module>& ReadyModule() {
    ModuleLocatorState<Module>& state = TheModuleLocatorState<Module>();
    if (state.locator) return state;
    std::string word = Core::Internal::ReflectionHelper::PlatformSuffix();
    if (word == "Editor" && !Module::HasEditorPart) word = "Placeholder";
    state.suffix = word;
    const std::string name = std::string(Module::LocatorName) + word;
    const Platform::TypeRegistry& registry = Platform::TypeRegistry::Global();
    const Platform::TypeInfo* type = registry.Find(name + ", " + std::string(Module::ModulePrefix) + word);
    if (type == nullptr) type = registry.Find(name);
    if (type != nullptr) state.locator = registry.Create<ModuleAssemblyLocator>(*type);
    if (!state.locator) state.locator = Module::DefaultLocator();
    state.locator->Init();
    return state;
}

}  // namespace

const std::string* ModuleAssemblyLocator::GetServiceType(std::string_view baseFullName) const {
    const auto found = _serviceTypes.find(baseFullName);
    return found == _serviceTypes.end() ? nullptr : &found->second;
}

template <class Module>
ModuleAssemblyLocator& ModuleReflectionHelper<Module>::Locator() {
    return *ReadyModule<Module>().locator;
}

template <class Module>
const std::string& ModuleReflectionHelper<Module>::PlatformSuffix() {
    return ReadyModule<Module>().suffix;
}

template <class Module>
const Platform::TypeInfo& ModuleReflectionHelper<Module>::GetServiceType(const Platform::TypeInfo& baseType) {
    const std::string* name = Locator().GetServiceType(baseType.FullName());
    const Platform::TypeInfo* type = name != nullptr ? Platform::TypeRegistry::Global().Find(*name) : nullptr;
    if (type == nullptr) throw std::runtime_error("Could not load type for '" + baseType.FullName() + "'");
    return *type;
}

template <class Module>
void ModuleReflectionHelper<Module>::ResetForTests() {
    TheModuleLocatorState<Module>() = {};
}

template class ModuleReflectionHelper<MaxModule>;
template class ModuleReflectionHelper<MediationModule>;

}  // namespace Lanmere::Corvane::Monetization
