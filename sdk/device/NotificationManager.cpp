#include "sdk/device/NotificationManager.h"

#include <utility>

#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct PermissionState {
    NotificationStatus status = NotificationStatus::Undetermined;
    bool answers = true;
    int requests = 0;
};

PermissionState& TheNotificationManagerState() {
    static PermissionState state;
    return state;
}

}  // namespace

void NotificationManager::Init() { Core::Internal::EntryPoints::Record<NotificationManager>("Init"); }

NotificationStatus NotificationManager::GetPermissionStatus() { return TheNotificationManagerState().status; }

void NotificationManager::RequestPermission(std::function<void()> callback, bool /*openSettingsIfDeclined*/) {
    ++TheNotificationManagerState().requests;
    if (!TheNotificationManagerState().answers || !callback) return;
    Core::Internal::CoroutineManager::InvokeAfterFrames(std::move(callback), 1);
}

void NotificationManager::SetPermissionStatusForTests(NotificationStatus status) { TheNotificationManagerState().status = status; }
void NotificationManager::SetAnswersRequestsForTests(bool answers) { TheNotificationManagerState().answers = answers; }
int NotificationManager::PermissionRequestsForTests() { return TheNotificationManagerState().requests; }
void NotificationManager::ResetForTests() { TheNotificationManagerState() = {}; }

}  // namespace Lanmere::Corvane::Tools
