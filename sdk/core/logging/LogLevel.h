#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Core {

// How much the SDK log writes, ordered by verbosity: a level-tested line is written when the
// logger's level is at least the line's level.
enum class LogLevel : std::int32_t {
    Suppress = 0,  // none of the level-tested operations
    Error = 1,     // errors and exceptions
    Warning = 2,   // the above and warnings
    Info = 3,      // the above and information
    Verbose = 4,   // everything
};

}  // namespace Lanmere::Corvane::Core
