/*
 * Reports a stream in an invalid state, giving its type and state as text and as entries.
 */
#include "framework/exceptions/StreamStateException.h"

namespace Lanmere::Tandrel {

StreamStateException::StreamStateException(const Platform::TypeInfo* type, StreamState state)
    : TandrelException(std::string("Stream '") + Print(type) + "' is in an invalid state '" +
                       std::string(ToString(state)) + "'.") {}

StreamStateException StreamStateException::Create(const Platform::TypeInfo* type, StreamState state) {
    StreamStateException exception(type, state);
    exception.AddData("Type", type);
    // Stored as a StreamState, so a reader can compare it without parsing the message.
    exception.AddData("State", state);
    return exception;
}

}  // namespace Lanmere::Tandrel
