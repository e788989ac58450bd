#pragma once

#include "game/menu/BaseNotificationManager.h"

namespace Game {

class DailyQuestService;

// The daily exercise reminder: at every pause, when the daily quest may send one (rolled over for
// the day and active for the player), three notifications at 10:00 on the next three days, their
// texts alternating ("DailyExerciseNotifTitle"/"DailyExerciseNotifDesc" + 0 or 1).
class DailyExerciseNotificationManager final : public BaseNotificationManager {
public:
    static constexpr int NOTIFICATION_HOUR = 10;
    static constexpr int NOTIFICATION_REPEAT_TIME = 3;
    static constexpr const char* NOTIFICATION_PREF_KEY = "ExerciseNotificationIndex";
    static constexpr const char* HEADER_TEXT_KEY = "DailyExerciseNotifTitle";
    static constexpr const char* BODY_TEXT_KEY = "DailyExerciseNotifDesc";
    static constexpr const char* NOTIFICATION_REASON = "ExerciseNotification";
    static constexpr int NOTIFICATION_MAX_INDEX = 2;

    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void OnInitialize() override { _isActive = true; }
    void OnPauseStatus() override;

private:
    DailyQuestService* _dailyQuestService = nullptr;
};

}  // namespace Game
