/*
 * Reports a timer type that is already started, in the message and as a data entry.
 */
#include "framework/exceptions/TimerAlreadyStartedException.h"

namespace Lanmere::Tandrel {

TimerAlreadyStartedException::TimerAlreadyStartedException(const Platform::TypeInfo* type)
    : TandrelException(std::string("Timer '") + Print(type) + "' is already started.") {}

TimerAlreadyStartedException TimerAlreadyStartedException::Create(const Platform::TypeInfo* type) {
    TimerAlreadyStartedException exception(type);
    // The entry holds the type pointer as given, which may be null.
    exception.AddData("Type", type);
    return exception;
}

}  // namespace Lanmere::Tandrel
