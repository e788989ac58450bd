/*
 * Passes the callback to the SDK's request while the status is undetermined, or calls it before
 * returning, so callers must be ready for an immediate answer.
 */
#include "game/shell/loader/NotificationPermissionManager.h"

#include <utility>

#include "sdk/device/NotificationManager.h"

namespace Game {

using Lanmere::Corvane::Tools::NotificationManager;
using Lanmere::Corvane::Tools::NotificationStatus;

void NotificationPermissionManager::GetPermission(std::function<void()> callback) {
    if (NotificationManager::GetPermissionStatus() == NotificationStatus::Undetermined) {
        NotificationManager::RequestPermission(std::move(callback), false);
        return;
    }
    if (callback) callback();
}

}  // namespace Game
