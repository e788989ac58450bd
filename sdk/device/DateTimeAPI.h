#pragma once

namespace Lanmere::Corvane::Tools {

// Network time. This build asks no time server; Init (the start-up step that would set up the stored
// debug offset and the automatic request) only notes its call.
// Main thread.
class DateTimeAPI {
public:
    DateTimeAPI() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
