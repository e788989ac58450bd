/*
 * Stands in for the platform's notifications with one process-wide state that holds the permission
 * status, the request counter, the last id and two lists. Scheduling adds to the pending list, and
 * cancelling removes from it and notes the id in the other. The test setters steer what the
 * permission calls report and whether they answer, and ResetForTests puts the whole state back to
 * its defaults.
 */
#include "sdk/device/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct PermissionState {
    NotificationStatus status = NotificationStatus::Undetermined;
    bool answers = true;
    int requests = 0;
    int lastId = 0;
    std::vector<ScheduledNotification> pending;
    std::vector<int> cancelled;
};

PermissionState& TheNotificationManagerState() {
    static PermissionState state;
    return state;
}

}  // namespace

void NotificationManager::Init() { Core::Internal::EntryPoints::Record<NotificationManager>("Init"); }

NotificationStatus NotificationManager::GetPermissionStatus() { return TheNotificationManagerState().status; }

void NotificationManager::RequestPermission(std::function<void()> callback, bool /*openSettingsIfDeclined*/) {
    // Counted first, so a request that goes unanswered or brings no callback still shows in the
    // total.
    ++TheNotificationManagerState().requests;
    if (!TheNotificationManagerState().answers || !callback) return;
    // The one-frame delay keeps the callback from running inside this call. It receives no status,
    // so the caller reads GetPermissionStatus itself.
    Core::Internal::CoroutineManager::InvokeAfterFrames(std::move(callback), 1);
}

int NotificationManager::CreateSingleNotification(const std::string& title, const std::string& body,
                                                  Platform::DateTime fireTime, const std::string& reason,
                                                  const std::string& /*picture*/) {
    PermissionState& state = TheNotificationManagerState();
    // Incremented before use, so the first id is 1 and the next 2. Cancelling does not give an id
    // back, which keeps ids unique until a reset.
    const int id = ++state.lastId;
    state.pending.push_back({id, title, body, fireTime, reason});
    Core::Log::Info(Core::Internal::Tag::NOTIFICATION,
                    "Local notification " + std::to_string(id) + " kept for " + fireTime.ToString("o") + " (" + reason +
                        "); this build posts none");
    return id;
}

void NotificationManager::CancelNotification(int id) {
    PermissionState& state = TheNotificationManagerState();
    // Noted whether or not the id is pending: cancelling 5 twice lists 5 twice, although the
    // second call removes nothing.
    state.cancelled.push_back(id);
    // The notifications that remain keep their scheduling order.
    std::erase_if(state.pending, [id](const ScheduledNotification& n) { return n.id == id; });
}

const std::vector<ScheduledNotification>& NotificationManager::PendingForTests() { return TheNotificationManagerState().pending; }
const std::vector<int>& NotificationManager::CancelledForTests() { return TheNotificationManagerState().cancelled; }

void NotificationManager::SetPermissionStatusForTests(NotificationStatus status) { TheNotificationManagerState().status = status; }
void NotificationManager::SetAnswersRequestsForTests(bool answers) { TheNotificationManagerState().answers = answers; }
int NotificationManager::PermissionRequestsForTests() { return TheNotificationManagerState().requests; }
// Ids start again at 1, so one held from before the reset may match a newer notification.
// Callbacks already handed to CoroutineManager are not withdrawn here.
void NotificationManager::ResetForTests() { TheNotificationManagerState() = {}; }

}  // namespace Lanmere::Corvane::Tools
