#pragma once

#include "platform/runtime/DateTime.h"

namespace Lanmere::Corvane::Tools {

// Network time. This build asks no time server; Init (the start-up step that would set up the stored
// debug offset and the automatic request) only notes its call, and Now is the device's time (the
// platform's wall clock, which tests may replace).
// Main thread.
class DateTimeAPI {
public:
    DateTimeAPI() = delete;

    static void Init();
    // The SDK's current time, UTC.
    static Platform::DateTime Now();
    // Today's date: midnight of the device's local date (no server time is asked for).
    static Platform::DateTime Today();
};

}  // namespace Lanmere::Corvane::Tools
