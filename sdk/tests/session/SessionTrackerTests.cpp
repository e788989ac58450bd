/*
 * Drives the session tracker through play, pauses, process restarts and whole days, then compares
 * its figures, the stored preferences and the events received by the placeholder analytics
 * manager. Stepped frames count as foreground time, while AdvanceClock moves the clock without a
 * frame and so stands for time away. Pauses and resumes reach the tracker through AppPauseTracker.
 * A simulated restart drops the trackers' memory but keeps the preferences, so whatever continues
 * afterwards must have been saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using GameData::EventParam;
using GameData::Internal::AnalyticsManagerPlaceholder;
using Platform::DayOfWeek;
using Platform::Engine::LogType;

// The fixture's clock starts on Monday 2024-03-04 at 10:00:00 UTC.
class SessionTrackerTest : public Tests::CorvaneFixture {
protected:
    // Lets Info lines through, which the session gap test counts.
    SessionTrackerTest() { Log::SetLogRate(LogLevel::Verbose); }

    static Platform::Engine::PreferenceStore& Prefs() { return Platform::Engine::Application::Current().Preferences(); }
    static AnalyticsManagerPlaceholder& Sent() { return *AnalyticsManagerPlaceholder::Current(); }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Sent().Events()) names.push_back(event.Name);
        return names;
    }

    // Plays `seconds` of foreground time in whole-second frames.
    void Play(int seconds) { StepFrames(seconds, 1.0); }
    void Pause() { AppPauseTracker::NotifyPause(PauseReason::Unknown); }
    void Resume() { AppPauseTracker::NotifyResume(PauseReason::Unknown); }
    // No frame runs between pause and resume, so the time away counts as background length and
    // adds nothing to the session length.
    void LeaveFor(int seconds) {
        Pause();
        AdvanceClock(seconds);
        Resume();
    }
    // The process dies while paused and a new one starts `seconds` later.
    void Relaunch(int seconds) {
        // The order matters. The pause comes while the old tracker is still alive, the resets then
        // drop its memory, and the clock moves before Init, which would otherwise see no gap. No
        // resume is sent, as a killed process would not send one.
        Pause();
        SessionTracker::ResetForTests();
        AppPauseTracker::ResetForTests();
        PeriodicUpdater::ResetForTests();
        AdvanceClock(seconds);
        SessionTracker::Init();
    }
};

TEST_F(SessionTrackerTest, TheFirstRunStartsSessionOneOnActiveDayOne) {
    SessionTracker::Init();

    EXPECT_TRUE(SessionTracker::IsFirstOpen());
    EXPECT_TRUE(SessionTracker::IsFirstSessionToday());
    EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
    EXPECT_EQ(SessionTracker::GetActiveDayCount(), 1);
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 0);
    // Stored dates put the month first: this is 4 March, not 3 April.
    EXPECT_EQ(Prefs().GetString(SessionTracker::FIRST_OPEN_DATE_KEY), "03/04/2024 10:00:00");
    EXPECT_EQ(Prefs().GetString(SessionTracker::CURRENT_SESSION_START_DATETIME_KEY), "03/04/2024 10:00:00");
    EXPECT_EQ(Sent().UserProperty("sessionCount"), "1");
    const auto logins = Sent().EventsNamed("first_week_daily_login");
    ASSERT_EQ(logins.size(), 1u);
    // The day index starts at 0 while the active-day count starts at 1, so the first login carries
    // both values.
    EXPECT_EQ(*logins[0].Parameters, (std::vector<EventParam>{EventParam("day", 0), EventParam("active_day", 1)}));
    // No earlier process exists that could have been quit.
    EXPECT_TRUE(Sent().EventsNamed("user_force_quit").empty());
}

struct GapCase {
    int gap;
    bool newSession;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter;
// without it, a failure would print the struct as raw bytes.
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.gap << " s"; }

class SessionGapTest : public SessionTrackerTest, public ::testing::WithParamInterface<GapCase> {};

// The limit is strict: exactly 1800 seconds away continues the session, and 1801 ends it.
TEST_P(SessionGapTest, AGapAbove1800SecondsStartsANewSession) {
    SessionTracker::Init();
    Play(600);
    LeaveFor(GetParam().gap);

    EXPECT_EQ(SessionTracker::IsNewSession(), GetParam().newSession);
    EXPECT_EQ(SessionTracker::LastBackgroundLength(), static_cast<float>(GetParam().gap));
    EXPECT_EQ(SessionTracker::SubsessionLength(), 0.0f);
    if (GetParam().newSession) {
        EXPECT_EQ(SessionTracker::GetSessionCount(), 2);
        // The 600 seconds played move to the previous session's length and the new one starts at
        // zero. In the other branch the same 600 stay with the running session.
        EXPECT_EQ(SessionTracker::SessionLength(), 0.0f);
        EXPECT_EQ(SessionTracker::PreviousSessionLength(), 600.0f);
        EXPECT_EQ(Prefs().GetString(SessionTracker::PREVIOUS_SESSION_START_DATETIME_KEY), "03/04/2024 10:00:00");
        EXPECT_EQ(Sent().UserProperty("lastSessionTime"), "20240304");
        const auto lines = SdkLines(LogType::Info);
        // Two such lines: one for the session that Init starts and one for the session after the
        // gap.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "CORVANE/DATA: Considering this subsession as a new session"), 2);
    } else {
        EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
        EXPECT_EQ(SessionTracker::SessionLength(), 600.0f);
        EXPECT_FALSE(SessionTracker::HasPreviousSessionStart());
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, SessionGapTest, ::testing::Values(GapCase{1800, false}, GapCase{1801, true}));

TEST_F(SessionTrackerTest, AProcessKilledWhilePausedContinuesItsSessionFromTheSavedLength) {
    SessionTracker::Init();
    Play(120);
    // Ten minutes away is under the 1800-second limit, so the session goes on. Its saved 120
    // seconds come back without the time away, and 30 more make 150, while the subsession starts
    // again from zero and reaches only 30.
    Relaunch(600);

    EXPECT_FALSE(SessionTracker::IsNewSession());
    EXPECT_EQ(SessionTracker::GetSessionCount(), 1);
    EXPECT_EQ(SessionTracker::SessionLength(), 120.0f);
    EXPECT_EQ(SessionTracker::TotalTimeSpent(), 120.0f);
    Play(30);
    EXPECT_EQ(SessionTracker::SessionLength(), 150.0f);
    EXPECT_EQ(SessionTracker::SubsessionLength(), 30.0f);
}

TEST_F(SessionTrackerTest, ActiveDaysAreCountedWhenASessionStartsInANewDayPeriod) {
    struct Day {
        int hoursSinceFirstOpen;
        std::vector<std::string> events;  // what the session start sends
        int activeDays;
    };
    // Day periods are 24 hours long and counted from the first open, not from midnight: hour 25 is
    // day 1, hour 49 is day 2 and hour 169 is day 7. Active days count only the periods in which a
    // session started, so day 7 is the fifth active day. Retention events come on days 1, 3 and 7
    // here, and day 8 sends no login event because the first week is over.
    const Day days[] = {
        {1, {}, 1},  // a second session in the first 24 hours counts nothing
        {25, {"retention_1", "first_week_daily_login"}, 2},
        {26, {}, 2},
        {49, {"first_week_daily_login"}, 3},
        {73, {"retention_3", "first_week_daily_login"}, 4},
        {169, {"retention_7", "first_week_daily_login"}, 5},
        {193, {}, 6},  // day index 8
    };
    SessionTracker::Init();
    int clock = 0;
    for (const Day& day : days) {
        Sent().ClearRecords();
        // Relaunch takes the time since the previous row, while the table counts from the first
        // open: from hour 1 to hour 25 it passes 86400 seconds.
        Relaunch(day.hoursSinceFirstOpen * 3600 - clock);
        clock = day.hoursSinceFirstOpen * 3600;

        std::vector<std::string> dayEvents;
        for (const std::string& name : EventNames()) {
            // A restart after a pause can also report a force quit, which the table leaves out.
            if (name != "user_force_quit") dayEvents.push_back(name);
        }
        EXPECT_EQ(dayEvents, day.events) << "at hour " << day.hoursSinceFirstOpen;
        EXPECT_EQ(SessionTracker::GetActiveDayCount(), day.activeDays) << "at hour " << day.hoursSinceFirstOpen;
        EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), day.hoursSinceFirstOpen / 24);
    }
}

// Stored counts at the largest 32-bit value stay there at the next session and the next day.
TEST_F(SessionTrackerTest, CountsAtTheirLargestValueStayThere) {
    SessionTracker::Init();
    // Written behind the running tracker's back; the tracker started by Relaunch has to work from
    // the stored values. The 25 hours bring both a new session and a new day, so each count would
    // be raised, and adding one to this value would overflow.
    Prefs().SetInt(SessionTracker::SESSION_COUNT_KEY, std::numeric_limits<std::int32_t>::max());
    Prefs().SetInt(SessionTracker::ACTIVE_DAY_COUNT_KEY, std::numeric_limits<std::int32_t>::max());
    Relaunch(25 * 3600);
    EXPECT_EQ(SessionTracker::GetSessionCount(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SessionTracker::GetActiveDayCount(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(SessionTrackerTest, SessionAndDayListenersRunWhenTheirPeriodStarts) {
    int sessions = 0;
    int days = 0;
    SessionTracker::Init();
    // Added after Init, so the first session and the first day are not counted.
    SessionTracker::AddSessionStartListener(Platform::Listener<void()>::FromCallable([&] { ++sessions; }));
    SessionTracker::AddNewDayListener(Platform::Listener<void()>::FromCallable([&] { ++days; }));
    SessionTracker::AddNewDayListener(Platform::Listener<void()>::FromCallable([] { throw std::runtime_error("x"); }));
    SessionTracker::AddNewDayListener(Platform::Listener<void()>::FromCallable([&] { days += 10; }));

    // One absence starts both a session and a day. The day listeners run in the order they were
    // added: the first makes 1, the second throws, and the third adds 10, which gives 11.
    LeaveFor(25 * 3600);
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(days, 11);  // a failing listener does not stop the next
    // Just over the session limit but within the same 24-hour period, so only the session listener
    // runs.
    LeaveFor(1801);
    EXPECT_EQ(sessions, 2);
    EXPECT_EQ(days, 11);
}

TEST_F(SessionTrackerTest, WeekdayRecordsSkipShortSessionsAndKeepTheLastTen) {
    SessionTracker::Init();
    Play(4 * 60);  // too short to be recorded
    LeaveFor(1801);
    // Eleven sessions are long enough to be recorded, but the list holds ten, so the oldest, of 5
    // minutes, drops out.
    for (int minutes = 5; minutes <= 15; ++minutes) {
        Play(minutes * 60);
        LeaveFor(1801);
    }
    EXPECT_EQ(SessionTracker::GetDailySessionLength(DayOfWeek::Monday), "6,7,8,9,10,11,12,13,14,15");
    const std::string starts = SessionTracker::GetDailySessionStart(DayOfWeek::Monday);
    // Nine commas separate ten entries: one start for each length kept.
    EXPECT_EQ(std::count(starts.begin(), starts.end(), ','), 9);
    EXPECT_EQ(SessionTracker::GetDailySessionLength(DayOfWeek::Tuesday), "");
    EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(DayOfWeek::Tuesday), 0);

    // Weighted by length: the weekday's figure and the week's are the same here.
    const std::int32_t average = SessionTracker::GetAvgSessionStartMinute(DayOfWeek::Monday);
    // Averages are minutes since midnight, and the clock started at 10:00, which is 600.
    EXPECT_GT(average, 10 * 60);
    EXPECT_LT(average, 17 * 60);
    EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), average);
}

TEST_F(SessionTrackerTest, WeekdayAveragesAreWeightedByLength) {
    // The two lists pair up by position: 10 minutes played from minute 600, and 30 minutes from
    // minute 1000. Friday gives (6000 + 30000) / 40 = 900, where an unweighted mean would give
    // 800. With Sunday's 20 minutes from minute 60, the week gives 37200 / 60 = 620.
    Prefs().SetString("CRV.SessionLength.Friday", "10,30");
    Prefs().SetString("CRV.AvgSessionStart.Friday", "600,1000");
    Prefs().SetString("CRV.SessionLength.Sunday", "20");
    Prefs().SetString("CRV.AvgSessionStart.Sunday", "60");
    EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(DayOfWeek::Friday), (10 * 600 + 30 * 1000) / 40);
    EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), (10 * 600 + 30 * 1000 + 20 * 60) / 60);
    Prefs().DeleteAll();
    // Without records the weekly figure falls back to the current time of day, while a single
    // weekday without records gives 0.
    EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), 10 * 60);  // now, in minutes
}

TEST_F(SessionTrackerTest, DailyTimeCrossingFifteenAndSixtyMinutesSendsItsEventOnce) {
    SessionTracker::Init();
    Sent().ClearRecords();
    // The first limit is 900 seconds: 899.5 stays below it, one more second crosses it, and the
    // next 100 must not send the event again.
    SessionTracker::OnActiveUpdate(899.5f);
    EXPECT_TRUE(EventNames().empty());
    SessionTracker::OnActiveUpdate(1.0f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Active_Day_15"}));
    SessionTracker::OnActiveUpdate(100.0f);
    EXPECT_EQ(EventNames().size(), 1u);

    SessionTracker::ResetForTests();
    // The preferences go as well, so the second half does not start from the figures stored by the
    // first.
    Prefs().DeleteAll();
    SessionTracker::Init();
    Sent().ClearRecords();
    SessionTracker::OnActiveUpdate(800.0f);
    // 800 + 2900 = 3700 passes 900 and 3600 in a single update, and both events are sent, the
    // smaller limit first.
    SessionTracker::OnActiveUpdate(2900.0f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Active_Day_15", "Active_Day_60"}));
    EXPECT_EQ(SessionTracker::DailyTimeSpent(), 3700.0f);
}

TEST_F(SessionTrackerTest, TheForceQuitRecordNamesTheLastSceneOrDialog) {
    App().Scenes().Register("Menu", [] {});
    App().Scenes().Register("Game", [] {});
    App().Start("Menu");
    // The scene was already loaded before Init, so Init itself has to record it; later scene loads
    // update the record.
    SessionTracker::Init();
    EXPECT_EQ(Prefs().GetString(SessionTracker::LAST_SCENE_KEY), "Menu");
    App().Scenes().LoadScene("Game");
    EXPECT_EQ(Prefs().GetString(SessionTracker::LAST_SCENE_KEY), "Game");

    Pause();
    EXPECT_EQ(Prefs().GetString(SessionTracker::LAST_SCENE_KEY), "Game");
    Resume();
    // A pause with a known reason replaces the scene name with that reason, while the Unknown
    // pause above left "Game" in place.
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    EXPECT_EQ(Prefs().GetString(SessionTracker::LAST_SCENE_KEY), "Interstitial");

    // No resume comes before the restart, so "Interstitial" is still the stored name. The new Init
    // first reports it as the place of the quit and then stores the current scene again.
    SessionTracker::ResetForTests();
    AppPauseTracker::ResetForTests();
    SessionTracker::Init();
    const auto quits = Sent().EventsNamed("user_force_quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(*quits[0].Parameters, (std::vector<EventParam>{EventParam("screen", "Interstitial")}));
    EXPECT_EQ(Prefs().GetString(SessionTracker::LAST_SCENE_KEY), "Game");
}

TEST_F(SessionTrackerTest, TheServiceLogListsEveryFigureUnderItsLabel) {
    SessionTracker::Init();
    Play(90);
    const std::string log = SessionTracker::GetServiceLog();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // date that was never set prints as the first day of year 1.
    EXPECT_EQ(log.rfind("first open: 03/04/2024 10:00:00\nprevious session start: 01/01/0001 00:00:00\n", 0), 0u);
    for (const char* line : {"\nsession length: 90\n", "\nprevious subsession end:  01/01/0001 00:00:00\n",
                             "\ncurrent subsession length: 90\n", "\nnew session: True\n",
                             "\nfirst session ever: True\n", "\ndays since first open: 0\n",
                             "\nactive day count: 1\n", "\nsession count: 1\n", "\nmonday session length: \n",
                             "\nmonday session start: 0:0\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // Sunday closes the week and the log, with no line break after it.
    EXPECT_TRUE(log.ends_with("\nsaturday session start: 0:0\nsunday session length: \nsunday session start: 0:0"));
}

TEST_F(SessionTrackerTest, AStoredDateThatDoesNotReadStopsInit) {
    // The first-open date below is readable, so the exception comes from this value: Init does not
    // quietly treat unreadable text as a first run.
    Prefs().SetString(SessionTracker::CURRENT_SESSION_START_DATETIME_KEY, "yesterday");
    Prefs().SetString(SessionTracker::FIRST_OPEN_DATE_KEY, "03/01/2024 09:00:00");
    EXPECT_THROW(SessionTracker::Init(), std::runtime_error);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
