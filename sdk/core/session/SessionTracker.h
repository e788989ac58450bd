#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Core {

// Divides the app's foreground time into sessions and subsessions. A subsession is one stretch in
// the foreground (from the start or a resume to the next pause); a session is a run of subsessions
// with no background gap longer than SESSION_RESET_TIME_SECONDS between them. An active day is a
// 24-hour period counted from the first open in which a session started. The tracker counts sessions
// and active days, adds up the time per session, per day and in total, keeps per-weekday records of
// session starts and lengths, and sends the retention and activity events and user properties that
// follow from these.
//
// Everything lives in the preference store under the "CRV." keys below, dates as UTC text in the
// form "MM/dd/yyyy HH:mm:ss" (read back without a UTC mark), so a killed process continues from
// what it saved at its last pause. Every launch after the first reports the scene or dialog of the
// previous process's last moment ("user_force_quit"). Process-wide, main thread only.
class SessionTracker {
public:
    using Action = Platform::Listener<void()>;

    static constexpr float SESSION_RESET_TIME_SECONDS = 1800;

    static constexpr std::string_view FIRST_OPEN_DATE_KEY = "CRV.FirstOpen";
    static constexpr std::string_view CURRENT_SESSION_START_DATETIME_KEY = "CRV.LastSessionDateTime";
    static constexpr std::string_view PREVIOUS_SUBSESSION_END_DATETIME_KEY = "CRV.AppKillDateTime";
    static constexpr std::string_view CURRENT_SESSION_LENGTH_KEY = "CRV.KilledSessionLength";
    static constexpr std::string_view PREVIOUS_SESSION_START_DATETIME_KEY = "CRV.OlderSessionDateTime";
    static constexpr std::string_view PREVIOUS_SESSION_LENGTH_KEY = "CRV.OlderSessionLength";
    static constexpr std::string_view DAILY_TIME_SPENT_KEY = "CRV.DailyTimeSpent";
    static constexpr std::string_view TOTAL_TIME_SPENT_KEY = "CRV.TotalTimeSpent";
    static constexpr std::string_view SESSION_COUNT_KEY = "CRV.SessionCount";
    static constexpr std::string_view ACTIVE_DAY_COUNT_KEY = "CRV.ActiveDayCount";
    static constexpr std::string_view LAST_USER_DAY_KEY = "CRV.LastUserDay";
    static constexpr std::string_view LAST_SCENE_KEY = "CRV.Session.LastScene";
    static constexpr std::string_view SESSION_LENGTH_PREFIX = "CRV.SessionLength.";
    static constexpr std::string_view SESSION_START_PREFIX = "CRV.AvgSessionStart.";
    // How stored dates are written.
    static constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    SessionTracker() = delete;

    // Loads the stored state, starts a subsession (and a session when the gap calls for one), reports
    // the previous process's force-quit record, and starts following scene loads, pauses and the
    // periodic update. A stored date that does not read throws std::runtime_error.
    static void Init();

    static Platform::DateTime FirstOpen();
    static Platform::DateTime SessionStart();
    static Platform::DateTime PreviousSessionStart();
    static Platform::DateTime SubsessionStart();
    static Platform::DateTime PreviousSubsessionEnd();
    static float SessionLength();
    static float PreviousSessionLength();
    static float SubsessionLength();
    static float LastBackgroundLength();
    static float DailyTimeSpent();
    static float TotalTimeSpent();
    static bool IsNewSession();
    static bool IsFirstSessionToday();
    static bool IsFirstSessionEver();
    static bool IsFirstOpen();
    static std::int32_t DaysSinceFirstOpen();

    static void AddSessionStartListener(const Action& action);
    static void RemoveSessionStartListener(const Action& action);
    static void AddNewDayListener(const Action& action);
    static void RemoveNewDayListener(const Action& action);

    static std::int32_t GetSessionCount();
    static std::int32_t GetActiveDayCount();
    static std::int32_t GetTotalDayCount();
    // The stored lists of one weekday (comma-separated, oldest first).
    static std::string GetDailySessionLength(Platform::DayOfWeek weekday);
    static std::string GetDailySessionStart(Platform::DayOfWeek weekday);
    // Length-weighted mean session start in minutes after UTC midnight; 0 without records.
    static std::int32_t GetAvgSessionStartMinute(Platform::DayOfWeek weekday);
    // The same over the whole week; without records, the current UTC time of day in minutes.
    static std::int32_t GetTotalAvgSessionStartMinute();
    static std::string GetServiceLog();

    // The stored values, one helper per key.
    static bool HasCurrentSessionStart();
    static Platform::DateTime GetCurrentSessionStart();
    static void SaveCurrentSessionStart(Platform::DateTime date);
    static bool HasPreviousSessionStart();
    static Platform::DateTime GetPreviousSessionStart();
    static void SavePreviousSessionStart(Platform::DateTime date);
    static Platform::DateTime GetPreviousSubsessionEnd();
    static void SavePreviousSubsessionEnd(Platform::DateTime date);
    static float GetCurrentSessionLength();
    static void SaveCurrentSessionLength(float length);
    static float GetPreviousSessionLength();
    static void SavePreviousSessionLength(float length);
    static float GetDailyTimeSpent();
    static void SaveDailyTimeSpent(float time);
    static float GetTotalTimeSpent();
    static void SaveTotalTimeSpent(float time);
    static std::int32_t IncreaseSessionCount();
    static void SetActiveDayCount(std::int32_t count);
    static std::int32_t GetLastUserDay();
    static void SetLastUserDay(std::int32_t day);
    static Platform::DateTime GetFirstOpen();
    static void SaveFirstOpen(Platform::DateTime date);
    static bool HasForceQuitRecord();
    static void SaveForceQuitRecord(std::string_view text);
    static void DeleteForceQuitRecord();

    // The once-a-second update with the unscaled seconds gathered (the periodic updater calls it).
    static void OnActiveUpdate(float timePassed);
    // The pause tracker's persistent pause-state listener.
    static void OnPauseStateChanged(bool paused);

    // Test fixtures: stops following and forgets the state in memory (the stored keys stay), as a
    // new process would start.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
