#pragma once

#include <string_view>

namespace Lanmere::Tandrel {

// The state of a stream of the stream bus.
enum class StreamState : int {
    PendingPlay = 0,
    PendingPause = 10,
    Paused = 11,
    Playing = 20,
    Finished = 30,
};

// The value's name ("Playing"); the number as text for a value outside the enumeration.
std::string_view ToString(StreamState state);

}  // namespace Lanmere::Tandrel
