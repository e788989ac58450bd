#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

void StreakRemote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

// The play streak on the fixture's clock (Monday 2026-01-05 12:00, local time = UTC), switched on
// from level 10, with the player at level 20.
class StreakServiceTest : public GameFixture {
protected:
    StreakServiceTest() { DateTime::SetLocalOffsetForTests(TimeSpan::Zero); }
    ~StreakServiceTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<StreakService>().FromNew().NonLazy();
    }

    StreakService& Start(const std::string& config = R"({"IsActive":1,"DayOffset":0,"MinLevel":10})", int level = 20) {
        StreakRemote("streak_config", config);
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        return Resolve<StreakService>();
    }
    void CompleteLevel() { Project().SendEvent(LastWordFoundEvent{}, nullptr); }
    void NextDay(int days = 1) { DateExtension::TimeTravel(days, 0, 0, 0); }
    int PopupsAsked() { return Resolve<PlayerInventory>().Get<ShowStreakPopupItem>(); }
    StreakData Stored() {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<StreakData>(App().Preferences().GetString(StreakService::STREAK_DATA_KEY, ""));
    }
    RecordedAnalytics recorded_;
};

// A new record, and one that is present but does not read, start afresh and are saved at once.
TEST_F(StreakServiceTest, ANewOrUnreadableRecordStartsAtZeroFromTheOffsetDayAndIsSavedAtOnce) {
    for (const char* stored : {"", "{broken", "[1,2]"}) {
        SCOPED_TRACE(stored);
        if (*stored != '\0') App().Preferences().SetString(StreakService::STREAK_DATA_KEY, stored);
        auto& streak = Start(R"({"IsActive":1,"DayOffset":2,"MinLevel":10})");
        streak.LoadData();
        const StreakData data = Stored();
        EXPECT_EQ(data.CurrentStreak, 0);
        EXPECT_EQ(data.HighestStreak, 0);
        EXPECT_EQ(data.LastLostStreak, 0);
        EXPECT_EQ(data.LastStreakDate, DateTime());
        EXPECT_EQ(data.LastLostDate, DateTime());
        EXPECT_EQ(data.StartDate, DateExtension::Today().AddDays(2));
        EXPECT_TRUE(data.FirstEverStreak);
        EXPECT_FALSE(streak.ShouldShowStreakButton()) << "the streak starts in two days";
    }
}

// Active only for IsActive exactly 1, from the start date and above the minimum level.
TEST_F(StreakServiceTest, TheStreakRunsOnlyForFlagOneFromItsStartDayAboveTheMinimumLevel) {
    struct Case {
        const char* config;
        int level;
        bool active;
    };
    for (const Case& c : {Case{R"({"IsActive":1,"DayOffset":0,"MinLevel":10})", 11, true},
                          Case{R"({"IsActive":1,"DayOffset":0,"MinLevel":10})", 10, false},
                          Case{R"({"IsActive":2,"DayOffset":0,"MinLevel":0})", 20, false},
                          Case{R"({"IsActive":0,"DayOffset":0,"MinLevel":0})", 20, false},
                          Case{R"({"IsActive":1,"DayOffset":1,"MinLevel":0})", 20, false}}) {
        SCOPED_TRACE(std::string(c.config) + " at " + std::to_string(c.level));
        App().Preferences().DeleteKey(StreakService::STREAK_DATA_KEY);
        auto& streak = Start(c.config, c.level);
        streak.Dismiss();
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(c.level - player.Get<LevelNumberItem>(), "test");
        streak.Initialize();
        EXPECT_EQ(streak.IsActive(), c.active);
        EXPECT_EQ(streak.IsStreakActive(), c.active);
        CompleteLevel();
        EXPECT_EQ(streak.CurrentStreak(), c.active ? 1 : 0);
        player.Add<ShowStreakPopupItem>(-player.Get<ShowStreakPopupItem>(), "test");
    }
}

// The first active level end starts the count at 1 (the longest streak stays 0), a second level
// the same day changes nothing, the next day extends it and the longest streak.
TEST_F(StreakServiceTest, TheFirstLevelOfEachDayCountsAndTheNextDayExtendsTheStreak) {
    auto& streak = Start();
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 1);
    EXPECT_EQ(streak.HighestStreak(), 0) << "a restart keeps the longest streak";
    EXPECT_TRUE(streak.StreakAchievedToday());
    EXPECT_EQ(PopupsAsked(), 1);
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 1);
    EXPECT_EQ(PopupsAsked(), 1) << "only the day's first level asks for the popup";

    NextDay();
    EXPECT_FALSE(streak.StreakAchievedToday());
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 2);
    EXPECT_EQ(streak.HighestStreak(), 2);
    EXPECT_EQ(PopupsAsked(), 2);
    EXPECT_EQ(Stored().CurrentStreak, 2);
    EXPECT_EQ(recorded_.retentionEvents, (std::vector<std::string>{"streak_info streak_count=1", "streak_info streak_count=2"}));
}

// A streak of 5 whose last day is Monday, nothing on Tuesday: on Wednesday the loss is found with one
// missed day and can be saved all day; on Thursday the missed days are 2 and the offer is gone.
TEST_F(StreakServiceTest, OneMissedDayOffersTheSaveOnTheDayOfReturnOnly) {
    auto& streak = Start();
    streak.SetStreakCount(5);
    NextDay(2);
    App().SetPaused(true);
    Step();
    App().SetPaused(false);
    Step();
    EXPECT_EQ(streak.CurrentStreak(), 0);
    EXPECT_EQ(streak.Data().LastLostStreak, 5);
    EXPECT_EQ(streak.Data().LastLostMissedDays, 1);
    EXPECT_EQ(streak.Data().LastLostDate, DateExtension::Today());
    EXPECT_TRUE(streak.IsStreakLostByOneDay());
    EXPECT_EQ(streak.LostStreakPotential(), 7);
    EXPECT_EQ(streak.LostStreakDisplay(), 6);
    EXPECT_EQ(Stored().LastLostStreak, 5) << "saved after the check";

    NextDay();
    streak.CheckCurrentStreak();
    EXPECT_EQ(streak.Data().LastLostStreak, 5) << "a streak already at 0 keeps the lost length";
    EXPECT_EQ(streak.Data().LastLostMissedDays, 2);
    EXPECT_FALSE(streak.IsStreakLostByOneDay());
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 1);
}

// Saving sets the count as of a day and clears the loss; a level completed the day after that day
// extends it.
TEST_F(StreakServiceTest, ASavedStreakAsOfYesterdayIsExtendedByTodaysFirstLevel) {
    auto& streak = Start();
    streak.SetStreakCount(5);
    NextDay(2);
    streak.CheckCurrentStreak();
    ASSERT_TRUE(streak.IsStreakLostByOneDay());
    streak.SetStreakCountAtDate(streak.LostStreakDisplay(), DateExtension::Today().AddDays(-1));
    EXPECT_FALSE(streak.IsStreakLostByOneDay());
    EXPECT_EQ(streak.Data().LastLostStreak, 0);
    EXPECT_EQ(streak.Data().LastLostDate, DateTime());
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 7);
    EXPECT_EQ(streak.HighestStreak(), 7);
}

// A level ending on the day of return before any check found the loss records it first.
TEST_F(StreakServiceTest, ALevelAfterAnUndetectedGapRecordsTheLossThenRestarts) {
    auto& streak = Start();
    streak.SetStreakCount(4);
    NextDay(3);
    CompleteLevel();
    EXPECT_EQ(streak.CurrentStreak(), 1);
    EXPECT_EQ(streak.Data().LastLostStreak, 4);
    EXPECT_EQ(streak.Data().LastLostMissedDays, 2);
    EXPECT_EQ(streak.HighestStreak(), 4);
}

// A debug clock shift re-evaluates only whether the streak runs; the break check waits for the next
// start, resume or menu set-up.
TEST_F(StreakServiceTest, ADebugClockShiftOnlyReevaluatesTheActivity) {
    auto& streak = Start(R"({"IsActive":1,"DayOffset":1,"MinLevel":10})");
    EXPECT_FALSE(streak.IsActive());
    streak.Data().CurrentStreak = 4;
    streak.Data().LastStreakDate = DateExtension::Today().AddDays(-3);
    NextDay();
    EXPECT_TRUE(streak.IsActive()) << "the start day has come";
    EXPECT_EQ(streak.CurrentStreak(), 4) << "no break check yet";
    streak.CheckCurrentStreak();
    EXPECT_EQ(streak.CurrentStreak(), 0);
    EXPECT_EQ(streak.Data().LastLostMissedDays, 3);
}

}  // namespace
}  // namespace Game::Tests
