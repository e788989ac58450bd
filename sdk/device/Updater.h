#pragma once

namespace Lanmere::Corvane::Tools {

// The in-app update check. This build checks for no update; Init (the start-up step) only notes its
// call.
// Main thread.
class Updater {
public:
    Updater() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
