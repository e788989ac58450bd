/*
 * Picks the times for the daily exercise reminders at a pause and leaves their placing to the base
 * class.
 */
#include "game/menu/DailyExerciseNotificationManager.h"

#include "framework/injection/Injector.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/time/DateExtension.h"
#include "platform/runtime/DateTime.h"

namespace Game {

void DailyExerciseNotificationManager::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService);
    BaseNotificationManager::Inject(in);
}

void DailyExerciseNotificationManager::OnPauseStatus() {
    if (_dailyQuestService == nullptr || !_dailyQuestService->CanSendNotification()) return;
    // Counting starts from tomorrow: a pause on the 4th gives 10:00 on the 5th, 6th and 7th, and
    // none on the 4th itself.
    const Platform::DateTime first = DateExtension::Today().AddDays(1).AddHours(NOTIFICATION_HOUR);
    for (int day = 0; day < NOTIFICATION_REPEAT_TIME; ++day) {
        SetNextNotification(NOTIFICATION_PREF_KEY, HEADER_TEXT_KEY, BODY_TEXT_KEY, first.AddDays(day), NOTIFICATION_REASON);
    }
}

}  // namespace Game
