/*
 * Chooses the class that serves each interpreter interface, by name and not by object. Init fills
 * the service table with the interface's full type name as key and the chosen class's full name as
 * value. The choice comes from a virtual method, so an Android locator overrides that method alone
 * and inherits Init. The names have to match types that RegisterMediationTypes adds.
 */
#include "sdk/monetization/mediation/MediationLocators.h"

#include "platform/runtime/TypeInfo.h"
#include "sdk/monetization/mediation/AmazonInterpreterAndroid.h"
#include "sdk/monetization/mediation/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/mediation/MaxInterpreterAndroid.h"
#include "sdk/monetization/mediation/MaxInterpreterPlaceholder.h"

namespace Lanmere::Corvane::Monetization {

std::unique_ptr<ModuleAssemblyLocator> MaxModule::DefaultLocator() {
    return std::make_unique<Internal::Max::BaseAssemblyLocator>();
}

std::unique_ptr<ModuleAssemblyLocator> MediationModule::DefaultLocator() {
    return std::make_unique<Internal::AssemblyLocatorPlaceholder>();
}

namespace Internal {

void BaseAssemblyLocator::Init() {
    // Cleared first, so that a repeated Init leaves one fresh entry and no trace of an earlier
    // one.
    _serviceTypes.clear();
    _serviceTypes.emplace(Platform::TypeOf<BaseAmazonInterpreter>().FullName(), AmazonInterpreter());
}

std::string BaseAssemblyLocator::AmazonInterpreter() const {
    return Platform::TypeOf<AmazonInterpreterPlaceholder>().FullName();
}

std::string AssemblyLocatorAndroid::AmazonInterpreter() const { return Platform::TypeOf<AmazonInterpreterAndroid>().FullName(); }

}  // namespace Internal

namespace Internal::Max {

void BaseAssemblyLocator::Init() {
    _serviceTypes.clear();
    _serviceTypes.emplace(Platform::TypeOf<BaseMaxInterpreter>().FullName(), MaxInterpreter());
}

std::string BaseAssemblyLocator::MaxInterpreter() const { return Platform::TypeOf<MaxInterpreterPlaceholder>().FullName(); }

std::string AssemblyLocatorAndroid::MaxInterpreter() const { return Platform::TypeOf<MaxInterpreterAndroid>().FullName(); }

}  // namespace Internal::Max
}  // namespace Lanmere::Corvane::Monetization
