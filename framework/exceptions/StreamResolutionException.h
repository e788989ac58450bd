#pragma once

#include <string_view>

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a stream verb for a type that no context of the caller's chain registered.
class StreamResolutionException final : public TandrelException {
public:
    StreamResolutionException(const Platform::TypeInfo* streamType, const Platform::TypeInfo* resolverType,
                              std::string_view contextName);

    // Builds the exception and adds its data entries.
    static StreamResolutionException Create(const Platform::TypeInfo* streamType,
                                            const Platform::TypeInfo* resolverType,
                                            std::string_view contextName);
};

}  // namespace Lanmere::Tandrel
