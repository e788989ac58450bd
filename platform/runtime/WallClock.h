#pragma once

#include <functional>

#include "platform/runtime/DateTime.h"

namespace Platform {

// The process-wide source of the current date and time behind DateTime::UtcNow and DateTime::Now.
// It reads the system clock until a test (the engine's manual clock) sets a source of its own; the
// source answers the current instant, as a UTC value or a local one (converted); an unspecified
// value is taken as UTC. Safe to read from any thread; the source must not call Set or Reset.
class WallClock {
public:
    using Source = std::function<DateTime()>;

    static void Set(Source source);   // an empty source resets
    static void Reset();
    static bool IsReplaced();

    static DateTime UtcNow();
    // The operating system's clock, whatever source is set.
    static DateTime SystemUtcNow();
};

}  // namespace Platform
