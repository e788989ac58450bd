/*
 * Reports a prefab that lacks the wanted component, giving the prefab name and the component type
 * as text and as entries.
 */
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"

namespace Lanmere::Tandrel {

ServiceNotFoundInPrefabException::ServiceNotFoundInPrefabException(std::string_view prefabName,
                                                                   const Platform::TypeInfo* type)
    : TandrelException(std::string("Prefab '") + std::string(prefabName) + "' does not contain component '" +
                       Print(type) + "'.") {}

ServiceNotFoundInPrefabException ServiceNotFoundInPrefabException::Create(std::string_view prefabName,
                                                                          const Platform::TypeInfo* type) {
    ServiceNotFoundInPrefabException exception(prefabName, type);
    // Copied, so the name stays readable in the entry even after the prefab's own string is gone.
    exception.AddData("PrefabName", std::string(prefabName));
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
