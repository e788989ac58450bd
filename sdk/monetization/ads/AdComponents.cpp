/*
 * Builds the short name of an ad manager from its runtime type: the registry's name if the type is
 * registered, otherwise the demangled C++ name without its namespaces, with "AdManager" then cut
 * out.
 */
#include "sdk/monetization/ads/AdComponents.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

// The short class name of a type the registry does not know, from the compiler's spelling.
std::string CompilerName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on failure
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

std::string AdManagerName(const IAdManager& manager) {
    // typeid on a reference to a polymorphic class gives the dynamic type, not IAdManager.
    const std::type_info& type = typeid(manager);
    const Platform::TypeInfo* info = Platform::TypeRegistry::Global().Find(std::type_index(type));
    std::string name = info != nullptr ? info->Name() : CompilerName(type);
    // Only the first occurrence goes, and 9 is its length: "AdManagerPlaceholder" becomes
    // "Placeholder".
    if (const auto at = name.find("AdManager"); at != std::string::npos) name.erase(at, 9);
    return name;
}

}  // namespace Lanmere::Corvane::Monetization::Internal
