/*
 * Reports a service key that could not be resolved, together with the service that asked and the
 * context it is in; Create repeats the three message values as data entries.
 */
#include "framework/exceptions/ServiceResolutionException.h"

namespace Lanmere::Tandrel {

// A null resolver type prints as nothing, so the message then reads "by service ''".
ServiceResolutionException::ServiceResolutionException(const ServiceType& serviceType,
                                                       const Platform::TypeInfo* resolverType,
                                                       std::string_view contextName)
    : TandrelException(std::string("Service '") + Print(serviceType) + "' can not be resolved by service '" +
                       Print(resolverType) + "' located in context '" + std::string(contextName) + "'.") {}

ServiceResolutionException ServiceResolutionException::Create(const ServiceType& serviceType,
                                                              const Platform::TypeInfo* resolverType,
                                                              std::string_view contextName) {
    ServiceResolutionException exception(serviceType, resolverType, contextName);
    // This entry is a ServiceType while ResolverType below is a type pointer, so GetData needs a
    // different type argument for each.
    exception.AddData("ServiceType", serviceType);
    exception.AddData("ResolverType", resolverType);
    exception.AddData("ContextName", std::string(contextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
