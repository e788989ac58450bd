/*
 * Reports a service type that cannot be assigned to the type it was registered under, with both
 * keys in the message and in the entries.
 */
#include "framework/exceptions/ServiceNotAssignableException.h"

namespace Lanmere::Tandrel {

ServiceNotAssignableException::ServiceNotAssignableException(const ServiceType& registerType,
                                                             const ServiceType& serviceType)
    : TandrelException(std::string("Register type '") + Print(registerType) +
                       "' must be assignable from service type '" + Print(serviceType) + "'.") {}

// Both parameters have the same type, so swapping them compiles but reverses the stated rule: the
// register type comes first.
ServiceNotAssignableException ServiceNotAssignableException::Create(const ServiceType& registerType,
                                                                    const ServiceType& serviceType) {
    ServiceNotAssignableException exception(registerType, serviceType);
    exception.AddData("RegisterType", registerType);
    exception.AddData("ServiceType", serviceType);
    return exception;
}

}  // namespace Lanmere::Tandrel
