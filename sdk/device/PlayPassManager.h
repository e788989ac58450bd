#pragma once

#include <functional>

namespace Lanmere::Corvane::Tools {

// The store subscription-service entitlement. This build has no subscription service: Init (the
// start-up step that would start the entitlement check) only notes its call, and no request ever runs.
// Main thread.
class PlayPassManager {
public:
    PlayPassManager() = delete;

    static void Init();
    // Whether an entitlement request is running: never.
    static bool IsRequesting();
    // Test fixtures: the answer of IsRequesting (none: the neutral answer).
    static void SetRequestingForTests(std::function<bool()> answer);
};

}  // namespace Lanmere::Corvane::Tools
