#pragma once

#include <functional>

// The user id check and sign-in. This build signs no one in: Init (the start-up step) only notes its
// call, and no user-id request ever runs.
// Main thread.
class UserIdentification {
public:
    UserIdentification() = delete;

    static void Init();
    // Whether a user-id request is running: never.
    static bool IsRequesting();
    // Test fixtures: the answer of IsRequesting (none: the neutral answer).
    static void SetRequestingForTests(std::function<bool()> answer);
};
