#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Tools {

// Whether a player is signed in to the platform's game-services account.
enum class AuthStatus : std::int32_t { Unknown = 0, Authenticated = 1, NotAuthenticated = -1 };

}  // namespace Lanmere::Corvane::Tools

// The user id check and sign-in. Init (the start-up step) notes its call and asks the platform
// whether a player is signed in (GetAuthStatus is Unknown until it answers); no user-id request ever
// runs and the user-id listeners are kept but never called (tests may set an id with
// SetUserIdForTests). Authenticate is the player's own sign-in: the platform's sign-in sheet, whose
// end sets the status and answers the action on the main thread with whether the player is signed
// in (false at once where the platform has no game services). Main thread.
class UserIdentification {
public:
    UserIdentification() = delete;

    using UserIdListener = Platform::Listener<void(std::string_view id, bool verified)>;

    static void Init();
    static Lanmere::Corvane::Tools::AuthStatus GetAuthStatus();
    static void Authenticate(std::function<void(bool)> action);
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
    // Forgets the listeners and the sign-in status (Unknown).
    static void ResetForTests();
};
