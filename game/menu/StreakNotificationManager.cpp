/*
 * Chooses the time of the streak reminder whenever the game pauses. OnInitialize activates the
 * manager and reads the threshold; OnPauseStatus compares the streak with it and hands the time
 * and text keys to the base class.
 */
#include "game/menu/StreakNotificationManager.h"

#include "framework/listeners/Listener.h"
#include "game/daily/StreakService.h"
#include "game/shell/parameters/StreakNotificationParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/runtime/DateTime.h"

namespace Game {
namespace {

constexpr int LAST_HOUR_FOR_TODAY = 18;

}  // namespace

void StreakNotificationManager::Inject(Lanmere::Tandrel::Injector& in) {
    in(_streakService);
    BaseNotificationManager::Inject(in);
}

void StreakNotificationManager::OnInitialize() {
    _isActive = true;
    ReadThreshold();
}

void StreakNotificationManager::ReadThreshold() {
    // Reading registers the read again for the next fetch; an absent record keeps the threshold.
    const auto config =
        RemoteConfigController::GetStreakNotificationConfig(TANDREL_LISTENER(this, &StreakNotificationManager::ReadThreshold));
    if (config != nullptr) _notificationAfterStreakCount = config->streakCount;
}

void StreakNotificationManager::OnPauseStatus() {
    // A streak equal to the threshold passes, and until a record is read the threshold is 0, which
    // a streak of 0 meets.
    if (_streakService == nullptr || _streakService->CurrentStreak() < _notificationAfterStreakCount) return;
    const Platform::DateTime today = DateExtension::Today();
    Platform::DateTime fireTime = today.AddDays(1).AddHours(NOTIFICATION_HOUR);
    // Hour() drops the minutes: at 18:30 with no streak today the reminder is set for today, at
    // 19:05 tomorrow's time stands.
    if (!_streakService->StreakAchievedToday() && DateExtension::Now().Hour() <= LAST_HOUR_FOR_TODAY) {
        fireTime = today.AddHours(NOTIFICATION_HOUR);
    }
    SetNextNotification(NOTIFICATION_PREF_KEY, HEADER_TEXT_KEY, BODY_TEXT_KEY, fireTime, NOTIFICATION_REASON);
}

}  // namespace Game
