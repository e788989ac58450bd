/*
 * Reports a service key that is already adopted, in the message and as a data entry.
 */
#include "framework/exceptions/ServiceAlreadyAdoptedException.h"

namespace Lanmere::Tandrel {

ServiceAlreadyAdoptedException::ServiceAlreadyAdoptedException(const ServiceType& type)
    : TandrelException(std::string("Service '") + Print(type) + "' is already adopted.") {}

ServiceAlreadyAdoptedException ServiceAlreadyAdoptedException::Create(const ServiceType& type) {
    ServiceAlreadyAdoptedException exception(type);
    // Read it back with GetData<ServiceType>; another type argument yields nullptr.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
