#pragma once

namespace Game {

// The loader's preference: "user_notification_permission_taken" holds 1 once notification
// permission has been asked (at most once per installation).
struct PreloaderPrefs {
    static constexpr const char* NOTIFICATION_PERMISSION_TAKEN_KEY = "user_notification_permission_taken";
};

}  // namespace Game
