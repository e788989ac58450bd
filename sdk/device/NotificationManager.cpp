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

PermissionState& State() {
    static PermissionState state;
    return state;
}

}  // namespace

void NotificationManager::Init() { Core::Internal::EntryPoints::Record<NotificationManager>("Init"); }

NotificationStatus NotificationManager::GetPermissionStatus() { return State().status; }

void NotificationManager::RequestPermission(std::function<void()> callback, bool /*openSettingsIfDeclined*/) {
    ++State().requests;
    if (!State().answers || !callback) return;
    Core::Internal::CoroutineManager::InvokeAfterFrames(std::move(callback), 1);
}

void NotificationManager::SetPermissionStatusForTests(NotificationStatus status) { State().status = status; }
void NotificationManager::SetAnswersRequestsForTests(bool answers) { State().answers = answers; }
int NotificationManager::PermissionRequestsForTests() { return State().requests; }
void NotificationManager::ResetForTests() { State() = {}; }

}  // namespace Lanmere::Corvane::Tools
