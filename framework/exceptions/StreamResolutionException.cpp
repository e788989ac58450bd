/*
 * Reports a stream type that could not be resolved, together with the service that asked and the
 * context it is in; Create repeats the three message values as data entries.
 */
#include "framework/exceptions/StreamResolutionException.h"

namespace Lanmere::Tandrel {

StreamResolutionException::StreamResolutionException(const Platform::TypeInfo* streamType,
                                                     const Platform::TypeInfo* resolverType,
                                                     std::string_view contextName)
    : TandrelException(std::string("Stream '") + Print(streamType) + "' can not be resolved by service '" +
                       Print(resolverType) + "' located in context '" + std::string(contextName) + "'.") {}

// Stream type first, then resolver type: both are the same pointer type, so the compiler does not
// catch a swap.
StreamResolutionException StreamResolutionException::Create(const Platform::TypeInfo* streamType,
                                                            const Platform::TypeInfo* resolverType,
                                                            std::string_view contextName) {
    StreamResolutionException exception(streamType, resolverType, contextName);
    exception.AddData("StreamType", streamType);
    exception.AddData("ResolverType", resolverType);
    // The entry owns its copy of the name, which the string_view parameter does not.
    exception.AddData("ContextName", std::string(contextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
