/*
 * Reports an event type that could not be resolved, as message text and as typed data entries; the
 * constructor alone gives the text, Create gives both.
 */
#include "framework/exceptions/EventResolutionException.h"

namespace Lanmere::Tandrel {

EventResolutionException::EventResolutionException(const Platform::TypeInfo* eventType,
                                                   const Platform::TypeInfo* resolverType,
                                                   std::string_view contextName)
    : TandrelException(std::string("Event '") + Print(eventType) + "' can not be resolved by service '" +
                       Print(resolverType) + "' located in context '" + std::string(contextName) + "'.") {}

// The event and resolver types share one pointer type, so swapped arguments still compile and
// mislabel both the text and the entries.
EventResolutionException EventResolutionException::Create(const Platform::TypeInfo* eventType,
                                                          const Platform::TypeInfo* resolverType,
                                                          std::string_view contextName) {
    EventResolutionException exception(eventType, resolverType, contextName);
    exception.AddData("EventType", eventType);
    exception.AddData("ResolverType", resolverType);
    // Held as a std::string so that the entry does not depend on the caller's buffer.
    exception.AddData("ContextName", std::string(contextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
