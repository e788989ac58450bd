/*
 * Builds the failure for registering a service after initialisation. The constructor only forms
 * the message; Create also stores the key under "Type", for handlers that read the data entries.
 */
#include "framework/exceptions/ContextAlreadyInitializedException.h"

namespace Lanmere::Tandrel {

ContextAlreadyInitializedException::ContextAlreadyInitializedException(const ServiceType& type)
    : TandrelException(std::string("Cannot register service '") + Print(type) +
                       "' after context initialization.") {}

ContextAlreadyInitializedException ContextAlreadyInitializedException::Create(const ServiceType& type) {
    ContextAlreadyInitializedException exception(type);
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
