/*
 * Reports a service key that is already registered, in the message and as a data entry.
 */
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"

namespace Lanmere::Tandrel {

ServiceAlreadyRegisteredException::ServiceAlreadyRegisteredException(const ServiceType& type)
    : TandrelException(std::string("Service '") + Print(type) + "' is already registered.") {}

ServiceAlreadyRegisteredException ServiceAlreadyRegisteredException::Create(const ServiceType& type) {
    ServiceAlreadyRegisteredException exception(type);
    // The exception is new and has no entries yet, so this name cannot collide.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
