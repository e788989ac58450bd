/*
 * Builds the failure for a type registered twice on a bus; Create also attaches the type under
 * "Type", which the bare constructor leaves out.
 */
#include "framework/exceptions/BusAlreadyRegisteredException.h"

namespace Lanmere::Tandrel {

BusAlreadyRegisteredException::BusAlreadyRegisteredException(const Platform::TypeInfo* type)
    : TandrelException(std::string("Bus '") + Print(type) + "' is already registered.") {}

BusAlreadyRegisteredException BusAlreadyRegisteredException::Create(const Platform::TypeInfo* type) {
    BusAlreadyRegisteredException exception(type);
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
