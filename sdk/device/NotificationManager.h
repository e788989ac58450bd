#pragma once

#include <functional>

namespace Lanmere::Corvane::Tools {

// The answer of the platform about notification permission.
enum class NotificationStatus { Declined = 0, Undetermined = 1, Accepted = 2 };

// Local notifications. This build posts none; Init (the late start-up step that would start the
// platform's notification manager) only notes its call. The permission question has no platform
// dialogue here: the status stays Undetermined and a request is answered in the next frame with
// the status unchanged, unless a test sets the status or holds the answer back. Main thread.
class NotificationManager {
public:
    NotificationManager() = delete;

    static void Init();

    static NotificationStatus GetPermissionStatus();
    // Asks the platform for notification permission and calls `callback` (when there is one) once
    // the question is answered; openSettingsIfDeclined: send the player to the app's settings when
    // permission was declined before.
    static void RequestPermission(std::function<void()> callback, bool openSettingsIfDeclined);

    // Test fixtures: the status, and whether a request is answered (true unless set).
    static void SetPermissionStatusForTests(NotificationStatus status);
    static void SetAnswersRequestsForTests(bool answers);
    static int PermissionRequestsForTests();
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
