#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace Lanmere::Corvane::Tools {

// The answer of the platform about notification permission.
enum class NotificationStatus { Declined = 0, Undetermined = 1, Accepted = 2 };

// One local notification handed to the platform: its id, texts, fire time and reason.
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string body;
    Platform::DateTime fireTime;
    std::string reason;
};

// Local notifications. This build posts none: scheduling keeps the notification in a pending list
// (under an id counting up from 1) and logs one line, cancelling takes it out again; tests read
// both lists. Init (the late start-up step that would start the platform's notification manager)
// only notes its call. The permission question has no platform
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

    // Schedules one notification on the game's channel and returns its id; the picture is the
    // resource path of an attached picture, empty for none.
    static int CreateSingleNotification(const std::string& title, const std::string& body, Platform::DateTime fireTime,
                                        const std::string& reason, const std::string& picture = {});
    // Cancels the notification of that id; an unknown id changes nothing.
    static void CancelNotification(int id);

    // Test fixtures: what is scheduled and not cancelled, in scheduling order, and every id cancelled.
    static const std::vector<ScheduledNotification>& PendingForTests();
    static const std::vector<int>& CancelledForTests();
    // Test fixtures: the status, and whether a request is answered (true unless set).
    static void SetPermissionStatusForTests(NotificationStatus status);
    static void SetAnswersRequestsForTests(bool answers);
    static int PermissionRequestsForTests();
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
