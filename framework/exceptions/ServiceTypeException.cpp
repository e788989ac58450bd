/*
 * Reports a type that the Register method does not accept, in the message and as a data entry.
 */
#include "framework/exceptions/ServiceTypeException.h"

namespace Lanmere::Tandrel {

ServiceTypeException::ServiceTypeException(const ServiceType& type)
    : TandrelException(std::string("Service type '") + Print(type) +
                       "' cannot be registered with Register method, use other suitable methods.") {}

ServiceTypeException ServiceTypeException::Create(const ServiceType& type) {
    ServiceTypeException exception(type);
    // The entry stores the key itself rather than its printed text.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
