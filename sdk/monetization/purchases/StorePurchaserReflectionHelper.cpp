/*
 * Resolves a base type to the platform's implementation by name, in two steps. Locator picks and
 * keeps one locator object for the platform, whose map gives the implementation's full name;
 * GetServiceType then looks that name up in the type registry. A platform without a locator of its
 * own gets the placeholder one, while a base type that cannot be resolved raises an exception.
 */
#include "sdk/monetization/purchases/StorePurchaserReflectionHelper.h"

#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/monetization/purchases/BaseMainPurchaser.h"
#include "sdk/monetization/purchases/MainPurchaserAndroid.h"
#include "sdk/monetization/purchases/MainPurchaserPlaceholder.h"

namespace Lanmere::Corvane::IAP::Internal::Store {
namespace {

std::unique_ptr<BaseAssemblyLocator>& TheStoreLocator() {
    static std::unique_ptr<BaseAssemblyLocator> locator;
    return locator;
}

std::string StorePlatformWord() {
    const std::string& word = Core::Internal::ReflectionHelper::PlatformSuffix();
    // The comparison is exact, so any suffix other than these two spellings becomes "Placeholder".
    return word == "Android" || word == "IOS" ? word : "Placeholder";
}

}  // namespace

void BaseAssemblyLocator::Init() {
    // Emptied first because emplace keeps an existing entry, so a second Init would otherwise
    // leave the old name.
    _serviceTypes.clear();
    _serviceTypes.emplace(Platform::TypeOf<BaseMainPurchaser>().FullName(), MainPurchaser());
}

const std::string* BaseAssemblyLocator::GetServiceType(std::string_view baseFullName) const {
    const auto found = _serviceTypes.find(baseFullName);
    // The pointer leads into the map and holds until the next Init or the locator's destruction.
    return found == _serviceTypes.end() ? nullptr : &found->second;
}

std::string BaseAssemblyLocator::MainPurchaser() const { return Platform::TypeOf<MainPurchaserPlaceholder>().FullName(); }

std::string AssemblyLocatorAndroid::MainPurchaser() const { return Platform::TypeOf<MainPurchaserAndroid>().FullName(); }

BaseAssemblyLocator& StorePurchaserReflectionHelper::Locator() {
    std::unique_ptr<BaseAssemblyLocator>& locator = TheStoreLocator();
    if (!locator) {
        const std::string word = StorePlatformWord();
        const std::string name = "Lanmere.Corvane.IAP.Internal.Store.AssemblyLocator" + word;
        const Platform::TypeRegistry& registry = Platform::TypeRegistry::Global();
        // On Android this asks for "Lanmere.Corvane.IAP.Internal.Store.AssemblyLocatorAndroid,
        // Corvane.IAP.Store.Android".
        const Platform::TypeInfo* type = registry.Find(name + ", Corvane.IAP.Store." + word);
        if (type == nullptr) type = registry.Find(name);
        if (type != nullptr) locator = registry.Create<BaseAssemblyLocator>(*type);
        if (!locator) locator = std::make_unique<AssemblyLocatorPlaceholder>();
        // Runs on the finished object, because it calls the virtual MainPurchaser; from the base
        // constructor the override would not be reached.
        locator->Init();
    }
    return *locator;
}

const Platform::TypeInfo& StorePurchaserReflectionHelper::GetServiceType(const Platform::TypeInfo& baseType) {
    const std::string* name = Locator().GetServiceType(baseType.FullName());
    const Platform::TypeInfo* type = name != nullptr ? Platform::TypeRegistry::Global().Find(*name) : nullptr;
    // Reached both when the map lacks the base type and when the mapped class is not registered.
    if (type == nullptr) throw std::runtime_error("Could not load type for '" + baseType.FullName() + "'");
    return *type;
}

void StorePurchaserReflectionHelper::ResetForTests() { TheStoreLocator().reset(); }

}  // namespace Lanmere::Corvane::IAP::Internal::Store
