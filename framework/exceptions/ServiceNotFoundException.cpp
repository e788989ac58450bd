/*
 * Reports a service type found in no active context, in the message and as a data entry.
 */
#include "framework/exceptions/ServiceNotFoundException.h"

namespace Lanmere::Tandrel {

ServiceNotFoundException::ServiceNotFoundException(const Platform::TypeInfo* type)
    : TandrelException(std::string("Service '") + Print(type) +
                       "' can not be found in any of the active contexts.") {}

ServiceNotFoundException ServiceNotFoundException::Create(const Platform::TypeInfo* type) {
    ServiceNotFoundException exception(type);
    // This entry holds a const Platform::TypeInfo*, not a ServiceType, so GetData must ask for the
    // pointer type.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
