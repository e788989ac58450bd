/*
 * Turns a stream state into its name, or into its number when no case matches.
 */
#include "framework/core/StreamState.h"

#include <charconv>

namespace Lanmere::Tandrel {

std::string_view ToString(StreamState state) {
    switch (state) {
        case StreamState::PendingPlay: return "PendingPlay";
        case StreamState::PendingPause: return "PendingPause";
        case StreamState::Paused: return "Paused";
        case StreamState::Playing: return "Playing";
        case StreamState::Finished: return "Finished";
    }
    // A value without a name prints as its number.
    static thread_local char buffer[12];
    // Twelve chars hold any 32-bit int, at most eleven with the sign. The thread's next unnamed
    // value overwrites the returned view.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(state));
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace Lanmere::Tandrel
