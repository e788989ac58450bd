#pragma once

#include "framework/core/StreamState.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for the stream bus asked to go on with a stream whose state allows no next step.
class StreamStateException final : public TandrelException {
public:
    StreamStateException(const Platform::TypeInfo* type, StreamState state);

    // Builds the exception and adds its data entries.
    static StreamStateException Create(const Platform::TypeInfo* type, StreamState state);
};

}  // namespace Lanmere::Tandrel
