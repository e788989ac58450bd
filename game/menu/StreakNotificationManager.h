#pragma once

#include <cstdint>

#include "game/menu/BaseNotificationManager.h"

namespace Game {

class StreakService;

// The streak reminder: at every pause, when the current streak has reached the remote threshold
// (streak_notification_parameters' StreakCount, read again after every fetch), one notification at
// 19:00: today when the streak is not kept yet and it is not past 18:59, else tomorrow; its texts
// alternate ("StreakNotifTitle"/"StreakNotifDesc" + 0 or 1).
class StreakNotificationManager final : public BaseNotificationManager {
public:
    static constexpr int NOTIFICATION_HOUR = 19;
    static constexpr const char* NOTIFICATION_PREF_KEY = "StreakNotificationIndex";
    static constexpr const char* HEADER_TEXT_KEY = "StreakNotifTitle";
    static constexpr const char* BODY_TEXT_KEY = "StreakNotifDesc";
    static constexpr const char* NOTIFICATION_REASON = "StreakNotification";
    static constexpr int NOTIFICATION_MAX_INDEX = 2;

    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t NotificationAfterStreakCount() const { return _notificationAfterStreakCount; }

protected:
    void OnInitialize() override;
    void OnPauseStatus() override;

private:
    void ReadThreshold();

    StreakService* _streakService = nullptr;
    std::int32_t _notificationAfterStreakCount = 0;
};

}  // namespace Game
