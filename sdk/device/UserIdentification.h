#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/ListenerList.h"

// The user id check and sign-in. This build signs no one in: Init (the start-up step) only notes its
// call, no user-id request ever runs and the user-id listeners are kept but never called (tests may
// set an id with SetUserIdForTests).
// Main thread.
class UserIdentification {
public:
    UserIdentification() = delete;

    using UserIdListener = Platform::Listener<void(std::string_view id, bool verified)>;

    static void Init();
    // The SDK's user id: a lower-case GUID text made at the first call and kept under ID_KEY.
    static std::string GetID();
    static constexpr std::string_view ID_KEY = "CRV.LanmereID";
    // Called with (id, verified) whenever the user id is set or verified.
    static void AddUserIDListener(const UserIdListener& listener);
    static void RemoveUserIDListener(const UserIdListener& listener);
    // Whether a user-id request is running: never.
    static bool IsRequesting();
    // Test fixtures: the answer of IsRequesting (none: the neutral answer).
    static void SetRequestingForTests(std::function<bool()> answer);
    // Test fixtures: tells the listeners of an id; forgets the listeners.
    static void SetUserIdForTests(std::string_view id, bool verified);
    static void ResetForTests();
};
