#pragma once

#include <functional>

namespace Game {

// Asks the SDK for notification permission while the platform has not decided yet; otherwise the
// answer is already known and the callback runs at once. Registered lazily in the loader scene; no
// state.
class NotificationPermissionManager final {
public:
    void GetPermission(std::function<void()> callback);
};

}  // namespace Game
