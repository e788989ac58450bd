/*
 * Reports a timer type that could not be resolved, together with the service that asked and the
 * context it is in; Create repeats the three message values as data entries.
 */
#include "framework/exceptions/TimerResolutionException.h"

namespace Lanmere::Tandrel {

// A null timer type prints as nothing, so the message then starts with "Timer ''".
TimerResolutionException::TimerResolutionException(const Platform::TypeInfo* timerType,
                                                   const Platform::TypeInfo* resolverType,
                                                   std::string_view contextName)
    : TandrelException(std::string("Timer '") + Print(timerType) + "' can not be resolved by service '" +
                       Print(resolverType) + "' located in context '" + std::string(contextName) + "'.") {}

TimerResolutionException TimerResolutionException::Create(const Platform::TypeInfo* timerType,
                                                          const Platform::TypeInfo* resolverType,
                                                          std::string_view contextName) {
    TimerResolutionException exception(timerType, resolverType, contextName);
    // The two type entries hold pointers and the context name a std::string, and GetData must name
    // those exact types.
    exception.AddData("TimerType", timerType);
    exception.AddData("ResolverType", resolverType);
    exception.AddData("ContextName", std::string(contextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
