/*
 * Reports a key that a context does not expose, giving the key and the context name both as text
 * and as entries.
 */
#include "framework/exceptions/ServiceNotExposedException.h"

namespace Lanmere::Tandrel {

ServiceNotExposedException::ServiceNotExposedException(const ServiceType& type, std::string_view contextName)
    : TandrelException(std::string("Service '") + Print(type) +
                       "' can not be found in any of the exposed types in context '" +
                       std::string(contextName) + "'.") {}

ServiceNotExposedException ServiceNotExposedException::Create(const ServiceType& type,
                                                              std::string_view contextName) {
    ServiceNotExposedException exception(type, contextName);
    exception.AddData("Type", type);
    // The view is copied into a std::string, the type under which GetData<std::string> finds the
    // name.
    exception.AddData("ContextName", std::string(contextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
