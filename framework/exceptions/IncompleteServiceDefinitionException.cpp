/*
 * Reports a service left without an initialization method, naming its key in the message and in a
 * data entry.
 */
#include "framework/exceptions/IncompleteServiceDefinitionException.h"

namespace Lanmere::Tandrel {

IncompleteServiceDefinitionException::IncompleteServiceDefinitionException(const ServiceType& type)
    : TandrelException(std::string("Initialization method of the service '") + Print(type) +
                       "' is not defined.") {}

IncompleteServiceDefinitionException IncompleteServiceDefinitionException::Create(const ServiceType& type) {
    IncompleteServiceDefinitionException exception(type);
    // The std::any keeps its own copy of the key, independent of the caller's reference.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
