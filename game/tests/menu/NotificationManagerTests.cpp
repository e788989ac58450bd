/*
 * Checks when the streak and daily-quest reminders are scheduled, which texts they carry, and how
 * emoji codes in a text are turned into characters. The fixture pins the time zone and the streak
 * threshold, then registers the services and both managers in the project context. Pausing the app
 * makes the managers schedule their notifications, and resuming cancels them, so a test sets its
 * state first, pauses, reads the pending list and only then resumes. The emoji test needs none of
 * this and calls a static function directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/StreakService.h"
#include "game/shell/time/DateExtension.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/menu/DailyExerciseNotificationManager.h"
#include "game/menu/StreakNotificationManager.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/device/NotificationManager.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Lanmere::Corvane::Tools::NotificationManager;
using Platform::DateTime;
using Platform::TimeSpan;

// Both reminders in the project context with the frame hub, the streak and the daily quest; the
// clock starts on Monday 2026-01-05 12:00, local time being UTC; the packaged streak threshold is 3.
class NotificationManagerTest : public Tests::GameFixture {
protected:
    // The offset and the remote config value are set before the installer is added, because the
    // NonLazy managers are created with the project and must find both in place.
    NotificationManagerTest() {
        DateTime::SetLocalOffsetForTests(TimeSpan::Zero);
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("streak_notification_parameters",
                                                                                             R"({"StreakCount":3})");
        AddToProject([](Context& context) {
            EventRegistration::Register(context, EventScope::App);
            // The hub is a component, so it has to sit on a game object; the context's own object
            // carries it and it is registered as an instance.
            auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
            context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
            context.Register<PlayerInventory>().FromNew().NonLazy();
            context.Register<StreakService>().FromNew().NonLazy();
            context.Register<DailyQuestService>().FromNew().NonLazy();
            context.Register<StreakNotificationManager>().FromNew().NonLazy();
            context.Register<DailyExerciseNotificationManager>().FromNew().NonLazy();
        });
    }
    // The offset is static and outlives the fixture. Clearing it keeps the forced UTC from leaking
    // into later tests of the same process.
    ~NotificationManagerTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }

    StreakService& Streak() { return Resolve<StreakService>(); }
    // The step after the flag lets the frame run, so the pending list is up to date when the
    // caller reads it. Resume works the same way.
    void Pause() {
        App().SetPaused(true);
        Step();
    }
    void Resume() {
        App().SetPaused(false);
        Step();
    }
    // Local wall-clock times, minutes included.
    static std::string At(const DateTime& time) { return time.ToString("yyyy-MM-dd HH:mm"); }
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> times;
        for (const auto& n : NotificationManager::PendingForTests()) times.push_back(At(n.fireTime));
        return times;
    }
};

TEST_F(NotificationManagerTest, TheStreakReminderIsForTonightUntilTheStreakIsKeptOrItIsTooLate) {
    // The hour counts from midnight of the first day and may pass 24: 41.5 is 17:30 on the 6th. At
    // 17:30 on the 5th the reminder is for 19:00 that day; at 19:30 that time has passed, so it
    // moves to the 6th; at 17:30 on the 6th, with the streak already kept, it skips to the 7th.
    struct Case {
        double hour;
        bool keptToday;
        std::string expected;
    };
    Streak().Data().CurrentStreak = 5;
    ASSERT_EQ(Resolve<StreakNotificationManager>().NotificationAfterStreakCount(), 3);
    double now = 12;
    for (const Case& c : {Case{17.5, false, "2026-01-05 19:00"}, Case{19.5, false, "2026-01-06 19:00"},
                          Case{41.5, true, "2026-01-07 19:00"}}) {
        SCOPED_TRACE(c.hour);
        // AdvanceClock takes seconds relative to the present, so the steps are 5.5 h = 19800, 2 h
        // = 7200 and 22 h = 79200.
        App().AdvanceClock((c.hour - now) * 3600);
        now = c.hour;
        // Set after the clock moves, because Today follows it. Yesterday's date means the streak
        // is still alive but not yet kept today.
        Streak().Data().LastStreakDate = DateExtension::Today().AddDays(c.keptToday ? 0 : -1);
        Pause();
        ASSERT_EQ(NotificationManager::PendingForTests().size(), 1u);
        // This reference points into the pending list, so it is used only before Resume empties
        // that list.
        const auto& notification = NotificationManager::PendingForTests()[0];
        EXPECT_EQ(At(notification.fireTime), c.expected);
        EXPECT_EQ(notification.reason, "StreakNotification");
        Resume();
        EXPECT_TRUE(NotificationManager::PendingForTests().empty()) << "a resume cancels the batch";
    }
}

TEST_F(NotificationManagerTest, BelowTheThresholdNothingIsScheduledAndTheIndexStays) {
    Streak().Data().CurrentStreak = 2;
    Pause();
    EXPECT_TRUE(NotificationManager::PendingForTests().empty());
    EXPECT_EQ(App().Preferences().GetInt(StreakNotificationManager::NOTIFICATION_PREF_KEY, 0), 0);
    // GetInt would return its default 0 for a missing key as well, so HasKey is what proves that
    // nothing was written.
    EXPECT_FALSE(App().Preferences().HasKey(StreakNotificationManager::NOTIFICATION_PREF_KEY));
}

TEST_F(NotificationManagerTest, ExerciseRemindersComeOnlyWhenTheQuestMayAndAlternateTheirTexts) {
    Pause();
    EXPECT_TRUE(NotificationManager::PendingForTests().empty()) << "the daily quest is not active";
    Resume();

    Resolve<DailyQuestService>().Parameters().isActive = 1;
    Resolve<DailyQuestService>().Parameters().minLevel = 0;
    Pause();
    // It is past noon on the 5th, so the three reminders start the next morning, one a day.
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-01-06 10:00", "2026-01-07 10:00", "2026-01-08 10:00"}));
    std::vector<std::string> titles;
    for (const auto& n : NotificationManager::PendingForTests()) titles.push_back(n.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Today's quests are ready", "New quests by the pond", "Today's quests are ready"}));
    // The ids are copied before the resume so they can be compared with what was cancelled.
    const auto first = Resolve<DailyExerciseNotificationManager>().IdList();
    Resume();
    EXPECT_EQ(NotificationManager::CancelledForTests(), first);

    Pause();
    titles.clear();
    for (const auto& n : NotificationManager::PendingForTests()) titles.push_back(n.title);
    // Three reminders over two texts leave the rotation shifted by one, so the second batch opens
    // with the text that came second before. After six reminders the rotation is back at its
    // start, hence the stored index 0 below.
    EXPECT_EQ(titles, (std::vector<std::string>{"New quests by the pond", "Today's quests are ready", "New quests by the pond"}));
    EXPECT_EQ(Resolve<DailyExerciseNotificationManager>().GetLastNotificationIds(2).size(), 2u);
    // Asking for more ids than there are yields the three that exist. Six were scheduled in total,
    // so the first batch is no longer counted.
    EXPECT_EQ(Resolve<DailyExerciseNotificationManager>().GetLastNotificationIds(5).size(), 3u);
    EXPECT_EQ(App().Preferences().GetInt(DailyExerciseNotificationManager::NOTIFICATION_PREF_KEY, 0), 0);
}

TEST_F(NotificationManagerTest, TheStreakTitleShowsItsEmoji) {
    // A streak equal to the threshold of 3 is enough to schedule the reminder.
    Streak().Data().CurrentStreak = 3;
    Pause();
    ASSERT_EQ(NotificationManager::PendingForTests().size(), 1u);
    EXPECT_EQ(NotificationManager::PendingForTests()[0].title, "Your streak is waiting \U0001F525");
}

TEST(BaseNotificationManager, EmojiCodesBecomeTheirCharactersAndABadCodeKeepsTheText) {
    struct Case {
        std::string text, expected;
    };
    // One bad code, either not hexadecimal or above the last Unicode code point 10FFFF, leaves the
    // whole text untouched. Brackets around an ordinary word are dropped and the word stays, and
    // codes standing side by side are each converted: 41 gives A and E9 gives é.
    for (const Case& c : {Case{"[U+1F525]", "\U0001F525"}, Case{"[U+ZZ]", "[U+ZZ]"}, Case{"Hot [U+1F525] streak", "Hot \U0001F525 streak"},
                          Case{"no codes [here]", "no codes here"}, Case{"[U+41][U+E9]", "A\u00E9"}, Case{"[U+110000]", "[U+110000]"},
                          Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BaseNotificationManager::GetEmojiByUnicode(c.text), c.expected);
    }
}

}  // namespace
}  // namespace Game
