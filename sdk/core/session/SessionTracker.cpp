/*
 * Measures play time in sessions made of subsessions, the stretches between one pause and the
 * next. Init restores the stored figures and opens a subsession, periodic ticks add to the lengths
 * in memory, a pause writes them to the preference store, and a resume opens the next subsession.
 * Whether that also begins a new session depends on the time since the stored end of the last
 * subsession. A new session moves the old one into the "previous" figures, updates the day
 * counters, reports analytics events and calls the listeners. Everything shares one unlocked state
 * object.
 */
#include "sdk/core/session/SessionTracker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subscription.h"
#include "platform/runtime/Listener.h"
#include "platform/runtime/NumberText.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::DateTime;
using Platform::DayOfWeek;
using Platform::TimeSpan;
using Internal::Reporting;
using GameData::EventParam;
using Lanmere::Corvane::Tools::Internal::ListenerControlExtensions;

// Compared for equality with the day number when a new active day is counted. A user seen on day 2
// and next on day 4 therefore produces no retention event for day 3.
constexpr std::array<int, 8> kRetentionDays{1, 3, 7, 14, 30, 60, 90, 180};
// Pause reasons that name a dialog or an ad (every flag but Unknown).
constexpr PauseReason kNamedReasons = static_cast<PauseReason>(0x1FE);
// The weekdays in the order the week-wide figures walk them.
constexpr std::array<DayOfWeek, 7> kWeek{DayOfWeek::Monday,   DayOfWeek::Tuesday, DayOfWeek::Wednesday,
                                         DayOfWeek::Thursday, DayOfWeek::Friday,  DayOfWeek::Saturday,
                                         DayOfWeek::Sunday};

// Live figures of the running process, at these defaults until Init fills them. Lengths are in
// seconds and run ahead of the store between pauses.
struct SessionTrackerState {
    Platform::ListenerList<void()> onNewSessionStarted;
    Platform::ListenerList<void()> onNewDayStarted;
    DateTime firstOpen;
    // Measured at the start of the session, so it does not advance while a session goes on.
    std::int32_t daysSinceFirstOpen = 0;
    DateTime sessionStart;
    DateTime previousSessionStart;
    DateTime subsessionStart;
    DateTime previousSubsessionEnd;
    bool isFirstSessionEver = false;
    bool isFirstSessionToday = false;
    // Tells whether the latest start or resume opened a session (true) or continued the one before
    // (false).
    bool isNewSession = false;
    // Sum of the ticks given to OnActiveUpdate, not the clock time since sessionStart.
    float sessionLength = 0;
    float previousSessionLength = 0;
    float subsessionLength = 0;
    // Seconds between the end of the last subsession and the start of this one; set to 0 on a
    // pause until the next start computes it.
    float lastBackgroundLength = 0;
    float dailyTimeSpent = 0;
    float totalTimeSpent = 0;
    // Keeps a repeated Init from adding the pause listener twice.
    bool following = false;
    Platform::Engine::Subscription sceneLoaded;
};

// Built at the first call, so it does not depend on the order in which globals are initialised.
SessionTrackerState& TheSessionTrackerState() {
    static SessionTrackerState state;
    return state;
}

using Platform::Engine::Prefs;

// Indexed by the numeric value of the enum, so the table starts with Sunday, unlike kWeek. The
// names become part of preference keys through Key: changing one cuts off the lists stored under
// it.
std::string_view EnglishName(DayOfWeek day) {
    static constexpr std::array<std::string_view, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
    return names[static_cast<std::size_t>(day)];
}

std::string Key(std::string_view prefix, DayOfWeek day) {
    std::string key(prefix);
    key += EnglishName(day);
    return key;
}

// A missing key means "never" and gives MinValue, while a stored text that does not parse throws.
// Through LoadSessionData and StartNewSubsession that exception leaves Init.
DateTime ReadDate(std::string_view key) {
    if (!Prefs().HasKey(key)) return DateTime::MinValue;
    const std::string text = Prefs().GetString(key);
    const std::optional<DateTime> date = DateTime::ParseExact(text, SessionTracker::DATE_FORMAT);
    if (!date) throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
    return *date;
}

// Uses the format that ReadDate parses exactly; changing DATE_FORMAT can make dates already stored
// unreadable.
void WriteDate(std::string_view key, DateTime date) { Prefs().SetString(key, date.ToString(SessionTracker::DATE_FORMAT)); }

// Whole 24-hour periods from the first open to `date`.
std::int32_t WholeDaysSinceFirstOpen(DateTime date) {
    // The cast cuts the fraction off, so these are not calendar days: a first open at 23:00 and a
    // session at 01:00 the next night give 0, and 47 hours give 1.
    return static_cast<std::int32_t>((date - TheSessionTrackerState().firstOpen).TotalDays());
}

// An empty text gives no parts rather than one empty part, so a list not yet stored has size 0.
// Empty items in between are kept: "5,,7" gives three parts, which preserves the positions
// Accumulate pairs by.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        parts.push_back(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}

// Adds the length-weighted starts of one weekday's lists to the sums.
void Accumulate(DayOfWeek day, std::int64_t& weighted, std::int64_t& lengths) {
    // Entry i of both lists describes the same session. Lengths "10,30" with starts "600,660" add
    // 10 * 600 + 30 * 660 = 25800 to `weighted` and 40 to `lengths`, an average of minute 645, or
    // 10:45.
    const std::vector<std::string> lengthList = Split(SessionTracker::GetDailySessionLength(day));
    const std::vector<std::string> startList = Split(SessionTracker::GetDailySessionStart(day));
    const std::size_t count = std::min(lengthList.size(), startList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto length = Platform::NumberText::TryParseInt32(lengthList[i]);
        const auto start = Platform::NumberText::TryParseInt32(startList[i]);
        // Skips the whole pair when either half is unreadable, so that a length never counts
        // without its start.
        if (!length || !start) continue;
        // Widened before multiplying, because stored numbers can be large enough to overflow a
        // 32-bit product.
        weighted += static_cast<std::int64_t>(*length) * *start;
        lengths += *length;
    }
}

std::string Text(float value) { return Platform::NumberText::ToString(value); }
std::string Text(bool value) { return value ? "True" : "False"; }
std::string Text(DateTime value) { return value.ToString(); }

// Gives the empty name when no application is running. Saved as a force-quit record it still
// counts as one, since HasForceQuitRecord tests only for the key.
std::string ActiveSceneName() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Scenes().ActiveSceneName() : std::string();
}

// Makes a new listener at each call. ResetForTests removes the registered one by passing such a
// rebuilt listener, so function and name must be the same both times; PauseHook works alike.
Platform::Listener<void(float)> ActiveUpdateHook() {
    return Platform::MakeListener(&SessionTracker::OnActiveUpdate, "OnActiveUpdate");
}

Platform::Listener<void(bool)> PauseHook() {
    return Platform::MakeListener(&SessionTracker::OnPauseStateChanged, "OnPauseStateChanged");
}

// Adds a finished session to the lists of the weekday it started on. Sessions under 5 whole
// minutes leave no entry. A start at 14:25 is stored as minute 14 * 60 + 25 = 865.
void SaveAvgSessionStartData(DateTime start, std::int32_t minutes) {
    if (minutes < 5) return;
    const DayOfWeek day = start.DayOfWeek();
    std::vector<std::string> lengths = Split(SessionTracker::GetDailySessionLength(day));
    std::vector<std::string> starts = Split(SessionTracker::GetDailySessionStart(day));
    lengths.push_back(std::to_string(minutes));
    starts.push_back(std::to_string(start.Hour() * 60 + start.Minute()));
    // Keeps the latest ten sessions of a weekday. Both lists lose their oldest entry together,
    // otherwise lengths would pair with the starts of other sessions.
    while (lengths.size() > 10) {
        lengths.erase(lengths.begin());
        if (!starts.empty()) starts.erase(starts.begin());
    }
    Prefs().SetString(Key(SessionTracker::SESSION_LENGTH_PREFIX, day), Join(lengths));
    Prefs().SetString(Key(SessionTracker::SESSION_START_PREFIX, day), Join(starts));
}

// Takes a stored current session start as the sign of an earlier run. Without one only the first
// open is set and saved; ResetSession writes that key later during the same Init, so the next run
// takes the other path.
void LoadSessionData() {
    SessionTrackerState& s = TheSessionTrackerState();
    if (!SessionTracker::HasCurrentSessionStart()) {
        try {
            s.firstOpen = DateTime::UtcNow();
        } catch (const std::exception& error) {
            s.firstOpen = DateTime::Now();
            Log::Error(Internal::Tag::DATA, std::string("Failed to parse first open date in utc: ") + error.what());
        }
        SessionTracker::SaveFirstOpen(s.firstOpen);
        return;
    }
    s.firstOpen = SessionTracker::GetFirstOpen();
    // ResetSession turns this start and length into the previous session's figures, so they must
    // be loaded before StartNewSubsession runs.
    s.sessionStart = SessionTracker::GetCurrentSessionStart();
    s.sessionLength = SessionTracker::GetCurrentSessionLength();
    s.previousSessionStart = SessionTracker::GetPreviousSessionStart();
    s.previousSessionLength = SessionTracker::GetPreviousSessionLength();
    s.dailyTimeSpent = SessionTracker::GetDailyTimeSpent();
    s.totalTimeSpent = SessionTracker::GetTotalTimeSpent();
}

// A previous start is first stored when the second session begins, so restarts within the first
// session still count as the first ever. Init calls this as well as ResetSession, because a start
// that continues a stored session does not go through ResetSession.
void SetRecentSessionData() {
    SessionTrackerState& s = TheSessionTrackerState();
    if (SessionTracker::HasPreviousSessionStart()) {
        s.isFirstSessionEver = false;
        // Compares the calendar dates of the two starts: 23:50 followed by 00:20 makes a first
        // session of the day, although daysSinceFirstOpen may not have changed.
        s.isFirstSessionToday = s.previousSessionStart.Date() != s.sessionStart.Date();
        s.daysSinceFirstOpen = WholeDaysSinceFirstOpen(s.sessionStart);
    } else {
        s.isFirstSessionEver = true;
        s.isFirstSessionToday = true;
        s.daysSinceFirstOpen = 0;
    }
}

// Runs once for each new session and counts at most one active day per day number. If the last
// counted day is 3 and this is day 5, the active count rises by one, not two; day 5 is no
// retention day, but it is within the first week and logs the daily login.
void CheckDailyActivity() {
    SessionTrackerState& s = TheSessionTrackerState();
    const std::int32_t day = WholeDaysSinceFirstOpen(s.sessionStart);
    s.daysSinceFirstOpen = day;
    // Also stops here when the clock was set back and the day number is lower than the stored one.
    if (SessionTracker::GetLastUserDay() >= day) return;
    const std::int32_t heldDays = SessionTracker::GetActiveDayCount();
    // Stays at the largest value instead of overflowing, which is undefined for signed integers.
    const std::int32_t activeDays = heldDays < std::numeric_limits<std::int32_t>::max() ? heldDays + 1 : heldDays;
    Log::Info(Internal::Tag::DATA, "User's active day count changed: " + std::to_string(activeDays));
    SessionTracker::SetActiveDayCount(activeDays);
    // Daily time starts over only here, when a new session falls on a later day; a session that
    // runs across the day boundary keeps adding to the old figure.
    s.dailyTimeSpent = 0;
    SessionTracker::SaveDailyTimeSpent(0);
    SessionTracker::SetLastUserDay(day);
    for (const int retentionDay : kRetentionDays) {
        if (retentionDay == day) Reporting::LogEvent("retention_" + std::to_string(day));
    }
    if (day <= 7) {
        Reporting::LogEvent("first_week_daily_login", {EventParam("day", day), EventParam("active_day", activeDays)});
    }
    // Invokes a local copy, so a listener that adds or removes listeners changes the member and
    // not the list being walked.
    const auto listeners = s.onNewDayStarted;
    ListenerControlExtensions::SafeInvoke(listeners);
}

// Closes the stored session and opens the next. The old start and length must move to the
// "previous" fields before they are overwritten below; on the very first session there is nothing
// to move.
void ResetSession() {
    SessionTrackerState& s = TheSessionTrackerState();
    const std::int32_t count = SessionTracker::IncreaseSessionCount();
    Reporting::SetUserProperty("sessionCount", std::int64_t{count});
    if (SessionTracker::HasCurrentSessionStart()) {
        s.previousSessionStart = s.sessionStart;
        SessionTracker::SavePreviousSessionStart(s.previousSessionStart);
        s.previousSessionLength = s.sessionLength;
        SessionTracker::SavePreviousSessionLength(s.previousSessionLength);
        // Seconds become whole minutes by truncation: 299 seconds give 4 and are not recorded, 300
        // give 5 and are.
        SaveAvgSessionStartData(s.previousSessionStart, static_cast<std::int32_t>(s.previousSessionLength / 60));
        // The date is taken three hours after the start, so a session begun at 21:30 is reported
        // under the next day's date.
        Reporting::SetUserProperty("lastSessionTime", s.previousSessionStart.AddHours(3).ToString("yyyyMMdd"));
    }
    // Set before the two checks below, which both work out their days from sessionStart.
    s.sessionStart = DateTime::UtcNow();
    SessionTracker::SaveCurrentSessionStart(s.sessionStart);
    s.sessionLength = 0;
    SessionTracker::SaveCurrentSessionLength(0);
    SetRecentSessionData();
    CheckDailyActivity();
    // Called last, so session listeners find the new figures in place and run after any new-day
    // listeners.
    const auto listeners = s.onNewSessionStarted;
    ListenerControlExtensions::SafeInvoke(listeners);
}

// Decides between a new session and more of the old one. The break must be longer than the limit:
// one exactly as long, or a negative one after the clock was set back, continues the session.
void StartNewSubsession() {
    SessionTrackerState& s = TheSessionTrackerState();
    // Read from the store rather than the state, so the rule also works across a restart. On the
    // first launch the date is MinValue, the gap is huge and a new session begins.
    s.previousSubsessionEnd = SessionTracker::GetPreviousSubsessionEnd();
    const DateTime now = DateTime::UtcNow();
    const double gap = (now - s.previousSubsessionEnd).TotalSeconds();
    if (gap > SessionTracker::SESSION_RESET_TIME_SECONDS) {
        Log::Info(Internal::Tag::DATA, "Considering this subsession as a new session");
        s.isNewSession = true;
        ResetSession();
    } else {
        Log::Info(Internal::Tag::DATA, "Starting a new subsession in the same session");
        s.isNewSession = false;
    }
    // Uses the instant the gap was measured to, so the background length ends exactly where the
    // subsession starts. ResetSession reads the clock again, so a new sessionStart can be slightly
    // later.
    s.subsessionStart = now;
    s.subsessionLength = 0;
    s.lastBackgroundLength = static_cast<float>(gap);
}

// Reports the record found in the store, either a scene name or the text of a pause reason, and
// deletes it so that it is not reported twice.
void TryLogForceQuitEvent() {
    if (!SessionTracker::HasForceQuitRecord()) return;
    Reporting::LogEvent("user_force_quit", {EventParam("screen", Prefs().GetString(SessionTracker::LAST_SCENE_KEY))});
    SessionTracker::DeleteForceQuitRecord();
}

// Logs only on the tick that crosses a limit: going from 899.5 to 900.5 seconds logs the 15-minute
// event, the next tick does not. One jump from 800 to 3700 logs both events.
void CheckDailyTimeSpent(float before, float after) {
    if (before < 900 && after >= 900) Reporting::LogEvent("Active_Day_15");
    if (before < 3600 && after >= 3600) Reporting::LogEvent("Active_Day_60");
}

}  // namespace

// The order matters: the first open must be loaded before a new session computes its day number,
// and the old force-quit record must be reported before this run saves its own scene over it.
void SessionTracker::Init() {
    LoadSessionData();
    StartNewSubsession();
    SetRecentSessionData();
    TryLogForceQuitEvent();
    SaveForceQuitRecord(ActiveSceneName());
    SessionTrackerState& s = TheSessionTrackerState();
    if (auto* app = Platform::Engine::Application::TryCurrent()) {
        // Keeps the record on the scene loaded last, so the next start can tell where this run
        // ended.
        s.sceneLoaded = app->Scenes().OnSceneLoaded([](const std::string& name) { SaveForceQuitRecord(name); });
    }
    if (!s.following) {
        s.following = true;
        AppPauseTracker::AddPersistentPauseStateChangedListener(PauseHook());
    }
    PeriodicUpdater::AddPeriodicUpdateListener(ActiveUpdateHook(), 1, false, PauseReason::All);
}

// These getters read the live state, whereas the Get functions further down read the store, which
// lags behind until the next pause.
DateTime SessionTracker::FirstOpen() { return TheSessionTrackerState().firstOpen; }
DateTime SessionTracker::SessionStart() { return TheSessionTrackerState().sessionStart; }
DateTime SessionTracker::PreviousSessionStart() { return TheSessionTrackerState().previousSessionStart; }
DateTime SessionTracker::SubsessionStart() { return TheSessionTrackerState().subsessionStart; }
DateTime SessionTracker::PreviousSubsessionEnd() { return TheSessionTrackerState().previousSubsessionEnd; }
float SessionTracker::SessionLength() { return TheSessionTrackerState().sessionLength; }
float SessionTracker::PreviousSessionLength() { return TheSessionTrackerState().previousSessionLength; }
float SessionTracker::SubsessionLength() { return TheSessionTrackerState().subsessionLength; }
float SessionTracker::LastBackgroundLength() { return TheSessionTrackerState().lastBackgroundLength; }
float SessionTracker::DailyTimeSpent() { return TheSessionTrackerState().dailyTimeSpent; }
float SessionTracker::TotalTimeSpent() { return TheSessionTrackerState().totalTimeSpent; }
bool SessionTracker::IsNewSession() { return TheSessionTrackerState().isNewSession; }
bool SessionTracker::IsFirstSessionToday() { return TheSessionTrackerState().isFirstSessionToday; }
bool SessionTracker::IsFirstSessionEver() { return TheSessionTrackerState().isFirstSessionEver; }
// Turns false once the first session is continued after a break or restart, although that session
// is still the first ever.
bool SessionTracker::IsFirstOpen() { return TheSessionTrackerState().isFirstSessionEver && TheSessionTrackerState().isNewSession; }
std::int32_t SessionTracker::DaysSinceFirstOpen() { return TheSessionTrackerState().daysSinceFirstOpen; }

// A listener hears only sessions that begin after it was added; to hear the one opened by Init it
// must be added before Init.
void SessionTracker::AddSessionStartListener(const Action& action) { TheSessionTrackerState().onNewSessionStarted += action; }
void SessionTracker::RemoveSessionStartListener(const Action& action) { TheSessionTrackerState().onNewSessionStarted -= action; }
void SessionTracker::AddNewDayListener(const Action& action) { TheSessionTrackerState().onNewDayStarted += action; }
void SessionTracker::RemoveNewDayListener(const Action& action) { TheSessionTrackerState().onNewDayStarted -= action; }

std::int32_t SessionTracker::GetSessionCount() { return Prefs().GetInt(SESSION_COUNT_KEY, 0); }
std::int32_t SessionTracker::GetActiveDayCount() { return Prefs().GetInt(ACTIVE_DAY_COUNT_KEY, 0); }
std::int32_t SessionTracker::GetTotalDayCount() { return GetActiveDayCount(); }

std::string SessionTracker::GetDailySessionLength(DayOfWeek weekday) {
    return Prefs().GetString(Key(SESSION_LENGTH_PREFIX, weekday));
}

std::string SessionTracker::GetDailySessionStart(DayOfWeek weekday) {
    return Prefs().GetString(Key(SESSION_START_PREFIX, weekday));
}

// Mean start minute weighted by session length, with the fraction cut off. Without data it gives
// 0, which is also the value for midnight.
std::int32_t SessionTracker::GetAvgSessionStartMinute(DayOfWeek weekday) {
    std::int64_t weighted = 0;
    std::int64_t lengths = 0;
    Accumulate(weekday, weighted, lengths);
    return lengths == 0 ? 0 : static_cast<std::int32_t>(weighted / lengths);
}

std::int32_t SessionTracker::GetTotalAvgSessionStartMinute() {
    std::int64_t weighted = 0;
    std::int64_t lengths = 0;
    // Sums over the whole week before dividing, so a weekday with more recorded time weighs more
    // than it would in a mean of the seven daily averages.
    for (const DayOfWeek day : kWeek) Accumulate(day, weighted, lengths);
    // Without any recorded session the current UTC minute of the day stands in, unlike the
    // single-day figure, which gives 0.
    if (lengths == 0) {
        const DateTime now = DateTime::UtcNow();
        return now.Hour() * 60 + now.Minute();
    }
    return static_cast<std::int32_t>(weighted / lengths);
}

std::string SessionTracker::GetServiceLog() {
    const SessionTrackerState& s = TheSessionTrackerState();
    std::string log;
    log += "first open: " + Text(s.firstOpen);
    log += "\nprevious session start: " + Text(s.previousSessionStart);
    log += "\nsession start: " + Text(s.sessionStart);
    log += "\nprevious session length: " + Text(s.previousSessionLength);
    log += "\nsession length: " + Text(s.sessionLength);
    log += "\ndaily time spent: " + Text(s.dailyTimeSpent);
    log += "\ntotal time spent: " + Text(s.totalTimeSpent);
    log += "\nprevious subsession end:  " + Text(s.previousSubsessionEnd);
    log += "\ncurrent subsession start: " + Text(s.subsessionStart);
    log += "\ncurrent subsession length: " + Text(s.subsessionLength);
    log += "\nlast background length: " + Text(s.lastBackgroundLength);
    log += "\nnew session: " + Text(s.isNewSession);
    log += "\nfirst session today: " + Text(s.isFirstSessionToday);
    log += "\nfirst session ever: " + Text(s.isFirstSessionEver);
    log += "\ndays since first open: " + std::to_string(s.daysSinceFirstOpen);
    log += "\nactive day count: " + std::to_string(GetActiveDayCount());
    log += "\nsession count: " + std::to_string(GetSessionCount());
    log += "\nlast scene: " + Prefs().GetString(LAST_SCENE_KEY);
    for (const DayOfWeek day : kWeek) {
        std::string name(EnglishName(day));
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::int32_t average = GetAvgSessionStartMinute(day);
        log += "\n" + name + " session length: " + GetDailySessionLength(day);
        // Turns the minute of the day into hour and minute: 645 prints as 10:45.
        log += "\n" + name + " session start: " + std::to_string(average / 60) + ":" + std::to_string(average % 60);
    }
    return log;
}

// Doubles as the mark of an earlier run, for LoadSessionData and ResetSession alike, so writing
// this key early would skip the first-open setup.
bool SessionTracker::HasCurrentSessionStart() { return Prefs().HasKey(CURRENT_SESSION_START_DATETIME_KEY); }
DateTime SessionTracker::GetCurrentSessionStart() { return ReadDate(CURRENT_SESSION_START_DATETIME_KEY); }
void SessionTracker::SaveCurrentSessionStart(DateTime date) { WriteDate(CURRENT_SESSION_START_DATETIME_KEY, date); }
bool SessionTracker::HasPreviousSessionStart() { return Prefs().HasKey(PREVIOUS_SESSION_START_DATETIME_KEY); }
DateTime SessionTracker::GetPreviousSessionStart() { return ReadDate(PREVIOUS_SESSION_START_DATETIME_KEY); }
void SessionTracker::SavePreviousSessionStart(DateTime date) { WriteDate(PREVIOUS_SESSION_START_DATETIME_KEY, date); }
DateTime SessionTracker::GetPreviousSubsessionEnd() { return ReadDate(PREVIOUS_SUBSESSION_END_DATETIME_KEY); }
void SessionTracker::SavePreviousSubsessionEnd(DateTime date) { WriteDate(PREVIOUS_SUBSESSION_END_DATETIME_KEY, date); }
float SessionTracker::GetCurrentSessionLength() { return Prefs().GetFloat(CURRENT_SESSION_LENGTH_KEY); }
void SessionTracker::SaveCurrentSessionLength(float length) { Prefs().SetFloat(CURRENT_SESSION_LENGTH_KEY, length); }
float SessionTracker::GetPreviousSessionLength() { return Prefs().GetFloat(PREVIOUS_SESSION_LENGTH_KEY); }
void SessionTracker::SavePreviousSessionLength(float length) { Prefs().SetFloat(PREVIOUS_SESSION_LENGTH_KEY, length); }
float SessionTracker::GetDailyTimeSpent() { return Prefs().GetFloat(DAILY_TIME_SPENT_KEY); }
void SessionTracker::SaveDailyTimeSpent(float time) { Prefs().SetFloat(DAILY_TIME_SPENT_KEY, time); }
float SessionTracker::GetTotalTimeSpent() { return Prefs().GetFloat(TOTAL_TIME_SPENT_KEY); }
void SessionTracker::SaveTotalTimeSpent(float time) { Prefs().SetFloat(TOTAL_TIME_SPENT_KEY, time); }

std::int32_t SessionTracker::IncreaseSessionCount() {
    // A count stops at the largest one it can hold (a stored count may be anything).
    const std::int32_t held = GetSessionCount();
    const std::int32_t count = held < std::numeric_limits<std::int32_t>::max() ? held + 1 : held;
    Prefs().SetInt(SESSION_COUNT_KEY, count);
    return count;
}

void SessionTracker::SetActiveDayCount(std::int32_t count) { Prefs().SetInt(ACTIVE_DAY_COUNT_KEY, count); }
// The default of -1 lies below day 0, so the first session already counts as an active day.
std::int32_t SessionTracker::GetLastUserDay() { return Prefs().GetInt(LAST_USER_DAY_KEY, -1); }
void SessionTracker::SetLastUserDay(std::int32_t day) { Prefs().SetInt(LAST_USER_DAY_KEY, day); }
DateTime SessionTracker::GetFirstOpen() { return ReadDate(FIRST_OPEN_DATE_KEY); }
void SessionTracker::SaveFirstOpen(DateTime date) { WriteDate(FIRST_OPEN_DATE_KEY, date); }
bool SessionTracker::HasForceQuitRecord() { return Prefs().HasKey(LAST_SCENE_KEY); }
void SessionTracker::SaveForceQuitRecord(std::string_view text) { Prefs().SetString(LAST_SCENE_KEY, text); }
void SessionTracker::DeleteForceQuitRecord() { Prefs().DeleteKey(LAST_SCENE_KEY); }

// Changes memory only; OnPauseStateChanged carries the sums to the store. The daily value is kept
// from before the addition so that CheckDailyTimeSpent can see a limit being crossed.
void SessionTracker::OnActiveUpdate(float timePassed) {
    SessionTrackerState& s = TheSessionTrackerState();
    const float before = s.dailyTimeSpent;
    s.subsessionLength += timePassed;
    s.sessionLength += timePassed;
    s.dailyTimeSpent += timePassed;
    s.totalTimeSpent += timePassed;
    CheckDailyTimeSpent(before, s.dailyTimeSpent);
}

void SessionTracker::OnPauseStateChanged(bool paused) {
    SessionTrackerState& s = TheSessionTrackerState();
    if (!paused) {
        // Puts the scene name back over a pause reason that may have been recorded when the pause
        // began.
        SaveForceQuitRecord(ActiveSceneName());
        StartNewSubsession();
        return;
    }
    SaveCurrentSessionLength(s.sessionLength);
    SaveDailyTimeSpent(s.dailyTimeSpent);
    SaveTotalTimeSpent(s.totalTimeSpent);
    s.lastBackgroundLength = 0;
    s.previousSubsessionEnd = DateTime::UtcNow();
    // StartNewSubsession measures the gap from this stored value, on a resume as well as after a
    // restart, so setting the field alone would not be enough.
    SavePreviousSubsessionEnd(s.previousSubsessionEnd);
    const PauseReason reason = AppPauseTracker::GetPauseReason();
    // With a named reason the record says what was open instead of the scene, so a run that ends
    // during an ad is reported under that reason. Otherwise the last scene stays recorded.
    if (SharesFlag(reason, kNamedReasons)) SaveForceQuitRecord(ToString(reason));
}

// Takes the listeners off before replacing the state, because `following` tells whether the pause
// listener was added. Stored preferences are left as they are.
void SessionTracker::ResetForTests() {
    SessionTrackerState& s = TheSessionTrackerState();
    if (s.following) AppPauseTracker::RemovePersistentPauseStateChangedListener(PauseHook());
    PeriodicUpdater::RemovePeriodicUpdateListener(ActiveUpdateHook());
    s = SessionTrackerState{};
}

}  // namespace Lanmere::Corvane::Core
