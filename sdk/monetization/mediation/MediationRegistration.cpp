/*
 * Fills the type registry through which locators and the ad facade reach classes by name. An entry
 * ties a type, and its base where one is given, to a module name. Bases that are registered here
 * go in before the types derived from them. The ad managers come last and depend on a process-wide
 * flag.
 */
#include "sdk/monetization/mediation/MediationRegistration.h"

#include "platform/runtime/TypeRegistry.h"
#include "sdk/monetization/mediation/AdmobAdManager.h"
#include "sdk/monetization/mediation/AmazonInterpreterAndroid.h"
#include "sdk/monetization/mediation/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxInterpreterAndroid.h"
#include "sdk/monetization/mediation/MaxInterpreterPlaceholder.h"
#include "sdk/monetization/mediation/MediationLocators.h"

namespace Lanmere::Corvane::Monetization {

// Returns a reference, so a caller can write RegistersAdManagers() = false. That has to happen
// before RegisterMediationTypes, which reads the flag once; a later change removes nothing already
// registered.
bool& RegistersAdManagers() {
    static bool registers = true;
    return registers;
}

// Two namespaces have a BaseAssemblyLocator and an AssemblyLocatorAndroid: here the bare name
// means the header-bidding one, and the Max:: prefix the primary mediation's.
void RegisterMediationTypes(Platform::TypeRegistry& registry) {
    using namespace Internal;
    constexpr std::string_view core = "Corvane.Mediation.Core";
    constexpr std::string_view maxCore = "Corvane.Mediation.Max.Core";
    registry.Add<ModuleAssemblyLocator>(core);
    // The mediation core: its locators and the header-bidding interpreters.
    registry.Add<BaseAssemblyLocator, ModuleAssemblyLocator>(core);
    registry.Add<AssemblyLocatorPlaceholder, BaseAssemblyLocator>("Corvane.Mediation.Placeholder");
    registry.Add<AssemblyLocatorAndroid, BaseAssemblyLocator>("Corvane.Mediation.Android");
    registry.Add<BaseAmazonInterpreter>(core);
    // The placeholder interpreters go under the core names beside their interfaces, the Android
    // ones under the Android names.
    registry.Add<AmazonInterpreterPlaceholder, BaseAmazonInterpreter>(core);
    registry.Add<AmazonInterpreterAndroid, BaseAmazonInterpreter>("Corvane.Mediation.Android");
    // The primary mediation: its locators and SDK interpreters.
    registry.Add<Max::BaseAssemblyLocator, ModuleAssemblyLocator>(maxCore);
    registry.Add<Max::AssemblyLocatorAndroid, Max::BaseAssemblyLocator>("Corvane.Mediation.Max.Android");
    registry.Add<Max::BaseMaxInterpreter>(maxCore);
    registry.Add<Max::MaxInterpreterPlaceholder, Max::BaseMaxInterpreter>(maxCore);
    registry.Add<Max::MaxInterpreterAndroid, Max::BaseMaxInterpreter>("Corvane.Mediation.Max.Android");
    // The two ad managers, by the names the facade looks them up by.
    if (RegistersAdManagers()) {
        registry.Add<Max::MaxAdManager, IAdManager>(maxCore);
        registry.Add<Admob::AdmobAdManager, IAdManager>("Corvane.Mediation.Admob.Core");
    }
}

}  // namespace Lanmere::Corvane::Monetization
