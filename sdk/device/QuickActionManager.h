#pragma once

namespace Lanmere::Corvane::Tools {

// The platform's home-screen quick actions. This build offers none; Init (the start-up step that would
// start them) only notes its call.
// Main thread.
class QuickActionManager {
public:
    QuickActionManager() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
