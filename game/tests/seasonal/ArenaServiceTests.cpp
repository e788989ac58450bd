/*
 * Tests the arena's rules over a real player inventory: when a timed run becomes available, when
 * it ends, how entering and leaving change the state, and what is written to the preferences. The
 * set number and the clock decide access, so the tests move both through SetNumber() and At() and
 * then ask the service. Entering and leaving go through events, as in the game, and are accepted
 * or ignored by the service's state machine. Stored records are compared as text, which pins down
 * the saved form as well as the values.
 */
#include "game/seasonal/arena/ArenaService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/GameFixture.h"
#include "game/shell/localization/SoviLocalization.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// The arena over the player's inventory, on the fixture's clock (Monday 2026-01-05 12:00, local
// time UTC here).
class ArenaServiceTest : public Tests::GameFixture {
protected:
    ArenaServiceTest() { DateTime::SetLocalOffsetForTests(TimeSpan::Zero); }
    ~ArenaServiceTest() override {
        // The local offset and the game mode are static, so both are put back for the tests that
        // follow; nullopt removes the fixed offset.
        DateTime::SetLocalOffsetForTests(std::nullopt);
        LevelInfo::SetGameMode(GameMode::Game);
    }
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        // Created eagerly, so the service is there to hear an Enter() or Exit() sent before a test
        // first asks for it.
        context.Register<ArenaService>().FromNew().NonLazy();
    }
    ArenaService& Arena() { return Resolve<ArenaService>(); }
    void SetNumber(int set) {
        auto& inventory = Resolve<PlayerInventory>();
        // The inventory adds amounts rather than setting them, so the difference is added: from 12
        // to 15 that is 3, and a lower target gives a negative amount.
        inventory.Add<SetNumberItem>(set - inventory.Get<SetNumberItem>(), "test");
    }
    // Moves the clock to that local time.
    void At(DateTime when) { App().AdvanceClock((when - DateExtension::Now()).TotalSeconds()); }
    // Gives an empty string for a key never written, which the tests use to show that nothing was
    // saved.
    std::string Stored(const char* key) { return App().Preferences().GetString(key, ""); }
    void Enter() { Project().SendEvent(ArenaStateChangedEvent{{}, ArenaTrigger::EnterArena}, nullptr); }
    // Builds a runtime record without an enter day; an empty finish means that no run is pending.
    static ArenaRuntimeData Run(int firstEnteredSetIndex, std::string finish) {
        ArenaRuntimeData run;
        run.firstEnteredSetIndex = firstEnteredSetIndex;
        run.arenaFinishDay = std::move(finish);
        return run;
    }
    void Exit() { Project().SendEvent(ArenaStateChangedEvent{{}, ArenaTrigger::ExitArena}, nullptr); }
};

TEST_F(ArenaServiceTest, TheWeekEndsAtTheNextLocalThursdayMidnight) {
    struct Case {
        DateTime now;
        TimeSpan left;
    };
    // 8 January 2026 is a Thursday. Exactly at midnight nothing is left, and one second later
    // almost a full week is. On Sunday the 18th at 10:15 the next Thursday is the 22nd, 3 days
    // 13:45 away. The cases run forward in time, so the clock never has to go back.
    for (const Case& c : {Case{DateTime(2026, 1, 8, 0, 0, 0), TimeSpan::Zero},
                          Case{DateTime(2026, 1, 8, 0, 0, 1), TimeSpan(6, 23, 59, 59)},
                          Case{DateTime(2026, 1, 14, 23, 30, 0), TimeSpan(0, 0, 30, 0)},
                          Case{DateTime(2026, 1, 16, 0, 0, 0), TimeSpan(6, 0, 0, 0)},
                          Case{DateTime(2026, 1, 18, 10, 15, 0), TimeSpan(3, 13, 45, 0)},
                          Case{DateTime(2026, 1, 19, 12, 0, 0), TimeSpan(2, 12, 0, 0)}}) {
        At(c.now);
        EXPECT_EQ(Arena().TimeUntilNextLocalThursdayMidnight(), c.left) << c.now.ToString("yyyy-MM-dd HH:mm:ss");
    }
}

TEST_F(ArenaServiceTest, NothingStoredGivesTheDefaultsAndARuntimeRecordSavedAtOnce) {
    // Written before the first use of the arena, because its new runtime record starts from the
    // set number found at that moment.
    App().Preferences().SetString(PlayerInventory::PREFIX + std::string(".SetNumber"), "7");
    EXPECT_EQ(Arena().ArenaLevelNumber(), 1);
    EXPECT_EQ(Arena().ArenaLevelID(), 11000);
    EXPECT_EQ(Arena().ArenaState(), ArenaState::NotStarted);
    // No save has been asked for at this point, yet the runtime record is stored. The arena's
    // level data is written by the explicit save below.
    EXPECT_EQ(Stored(ArenaService::ARENA_RUNTIME_DATA_KEY),
              R"({"firstEnteredSetIndex":7,"arenaEnterDay":"","arenaFinishDay":""})");
    Arena().SaveArenaData();
    EXPECT_EQ(Stored(ArenaService::ARENA_DATA_KEY),
              R"({"ArenaLevel":1,"ArenaLevelId":11000,"LevelEndEntranceCount":0,"TimedEntranceCount":0,"ArenaState":0})");
}

TEST_F(ArenaServiceTest, AnUnreadableRecordStartsFromTheDefaults) {
    // Two kinds of bad record: JSON cut off in the middle, and valid JSON that is an array where
    // an object is expected.
    App().Preferences().SetString(ArenaService::ARENA_DATA_KEY, "{\"ArenaLevel\":");
    App().Preferences().SetString(ArenaService::ARENA_RUNTIME_DATA_KEY, "[1,2]");
    EXPECT_EQ(Arena().ArenaLevelNumber(), 1);
    EXPECT_EQ(Arena().RuntimeData().firstEnteredSetIndex, 0);
    EXPECT_FALSE(Arena().IsCurrentArenaHasFinished());
}

TEST_F(ArenaServiceTest, AClosedArenaRestartsTheCountOfSetsEveryTime) {
    Tests::SetArenaParameters(false, 3, 10);
    // While the arena is closed, asking for access moves the starting set up to the current one
    // and saves it, so sets played during that time do not count towards a later opening.
    for (int set : {12, 15, 40}) {
        SetNumber(set);
        EXPECT_FALSE(Arena().HasAccessTimedArena()) << set;
        EXPECT_EQ(Arena().RuntimeData().firstEnteredSetIndex, set);
        EXPECT_NE(Stored(ArenaService::ARENA_RUNTIME_DATA_KEY).find("\"firstEnteredSetIndex\":" + std::to_string(set)),
                  std::string::npos);
    }
}

TEST_F(ArenaServiceTest, AccessCountsSetsFromTheLowestSetThatMayHaveIt) {
    Tests::SetArenaParameters(true, 3, 10);
    // The stored start of 4 lies below the lowest allowed set of 10 and is raised to it. Three
    // sets on from 10 is 13, so 12 is still refused; counting from 4 would have let it in.
    Tests::StoreArenaRuntimeData(Arena(), Run(4, ""));
    struct Case {
        int set;
        bool access;
    };
    for (const Case& c : {Case{9, false}, Case{12, false}, Case{13, true}}) {
        SetNumber(c.set);
        EXPECT_EQ(Arena().HasAccessTimedArena(), c.access) << c.set;
    }
    EXPECT_EQ(Arena().RuntimeData().firstEnteredSetIndex, 10);
}

TEST_F(ArenaServiceTest, AccessPreparesARunUntilThursdayOnEveryCheckUntilTheArenaIsEntered) {
    // With no sets to wait for and no lowest set, access depends on the arena being open, which
    // leaves the dates as the subject of this test.
    Tests::SetArenaParameters(true, 0, 0);
    SetNumber(5);
    EXPECT_TRUE(Arena().HasAccessTimedArena());
    EXPECT_EQ(Arena().RuntimeData().arenaEnterDay, "2026-01-05 12:00");
    EXPECT_EQ(Arena().RuntimeData().arenaFinishDay, "2026-01-08 00:00");
    EXPECT_TRUE(Arena().CanSaveArenaDataOnQuit());
    App().AdvanceClock(3 * 86400.0);   // Thursday 12:00: the run prepared again ends a week on
    EXPECT_TRUE(Arena().HasAccessTimedArena());
    EXPECT_EQ(Arena().RuntimeData().arenaFinishDay, "2026-01-15 00:00");

    const auto& entries = RecordEvents<ArenaEntryOccuredEvent>();
    // From here the run is ongoing, so later checks for access leave its dates alone.
    Enter();
    EXPECT_EQ(entries.size(), 1u);
    // Preparing the run set this flag and entering clears it, so a quit from now on does not count
    // as a second entry.
    EXPECT_FALSE(Arena().CanSaveArenaDataOnQuit());
    EXPECT_EQ(Arena().timedEntranceCount(), 1);
    App().AdvanceClock(86400.0);
    // Friday 9 January at 12:00, a day after entering and before the finish on the 15th.
    EXPECT_TRUE(Arena().HasAccessTimedArena());
    EXPECT_EQ(Arena().RuntimeData().arenaEnterDay, "2026-01-08 12:00") << "an ongoing run is not prepared again";
    EXPECT_FALSE(Arena().IsCurrentArenaHasFinished());
    // Six more days lead to Thursday 15 January at 12:00, half a day past the finish.
    App().AdvanceClock(6 * 86400.0);
    EXPECT_TRUE(Arena().IsCurrentArenaHasFinished()) << "past Thursday 15 January 00:00";
}

TEST_F(ArenaServiceTest, WithEveryChapterDoneThereIsNoTimedArenaAndEntriesCountApart) {
    Tests::SetArenaParameters(true, 0, 0);
    SetNumber(373);
    EXPECT_TRUE(Arena().IsLastLevelArena());
    EXPECT_FALSE(Arena().HasAccessTimedArena());
    // A finish in the past is stored on purpose, to show that it is disregarded while the
    // last-level arena applies.
    Tests::StoreFinishedArenaRun(Arena());
    EXPECT_FALSE(Arena().IsCurrentArenaHasFinished()) << "the last-level arena never ends";
    Enter();
    // The entry goes to the counter for the last-level arena, and the one for timed entries stays
    // untouched.
    EXPECT_EQ(Arena().levelEndEntranceCount(), 1);
    EXPECT_EQ(Arena().timedEntranceCount(), 0);
}

TEST_F(ArenaServiceTest, TheStateMachineMovesOnlyOnAValidTrigger) {
    const auto& entries = RecordEvents<ArenaEntryOccuredEvent>();
    Exit();   // leaving an arena not started
    EXPECT_EQ(Arena().ArenaState(), ArenaState::NotStarted);
    // A refused trigger must not save either, so the record still does not exist.
    EXPECT_EQ(Stored(ArenaService::ARENA_DATA_KEY), "");
    Enter();
    Enter();   // entering an ongoing arena
    // One event and one counted entry for two attempts: the second trigger finds the arena ongoing
    // and has no effect.
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(Arena().timedEntranceCount(), 1);
    EXPECT_EQ(Arena().ArenaState(), ArenaState::Ongoing);
    Exit();
    EXPECT_EQ(Arena().ArenaState(), ArenaState::NotStarted);
    // The state is stored as a number, with 0 for NotStarted, so reordering the enum's values
    // would change the meaning of existing saves.
    EXPECT_NE(Stored(ArenaService::ARENA_DATA_KEY).find("\"ArenaState\":0"), std::string::npos);
    EXPECT_NE(Arena().RuntimeData().arenaFinishDay, "") << "leaving keeps the run's record";
}

TEST_F(ArenaServiceTest, LevelEndsWrapTheIdWhileTheNumberGoesOn) {
    // 13000 is the last id. The next level goes back to 11000, while the number shown to the
    // player goes on to 2002.
    Tests::StoreArenaData(Arena(), {.ArenaLevel = 2001, .ArenaLevelId = 13000});
    Arena().ArenaLevelEnd();
    EXPECT_EQ(Arena().ArenaLevelNumber(), 2002);
    EXPECT_EQ(Arena().ArenaLevelID(), 11000);
    EXPECT_NE(Stored(ArenaService::ARENA_DATA_KEY).find("\"ArenaLevel\":2002,\"ArenaLevelId\":11000"), std::string::npos);
    struct Case {
        int level, id;
    };
    // There are 2001 ids from 11000 to 13000, so the id is 11000 plus the remainder of (level - 1)
    // over 2001. Level 250 gives 11249, and 4003 gives 4002, which is twice 2001, so 11000 again.
    for (const Case& c : {Case{1, 11000}, Case{2001, 13000}, Case{2002, 11000}, Case{4003, 11000}, Case{250, 11249}}) {
        Arena().SetPhaseAdmin(c.level, false);
        EXPECT_EQ(Arena().ArenaLevelID(), c.id) << c.level;
        EXPECT_EQ(Arena().ArenaLevelNumber(), c.level);
    }
    Arena().SetPhaseAdmin(3, true);
    EXPECT_EQ(Arena().ArenaState(), ArenaState::Ongoing);
}

TEST_F(ArenaServiceTest, LeavingAFinishedRunCountsSetsFromTheCurrentOneAndLeavesNoRunPending) {
    Tests::SetArenaParameters(true, 0, 0);
    SetNumber(30);
    Enter();
    Tests::StoreFinishedArenaRun(Arena());
    EXPECT_TRUE(Arena().IsCurrentArenaHasFinished());
    // Moved on after entering, so that the 31 found in the record below can come only from the set
    // at the time of leaving.
    SetNumber(31);
    Arena().ArenaExitTemp();
    EXPECT_FALSE(Arena().IsCurrentArenaHasFinished());
    EXPECT_EQ(Arena().ArenaState(), ArenaState::NotStarted);
    // Position 1 is right behind the opening brace, so this also checks that the field is written
    // first.
    EXPECT_EQ(Stored(ArenaService::ARENA_RUNTIME_DATA_KEY).find("\"firstEnteredSetIndex\":31"), 1u);
    // The machine still holds Ongoing until the set loader's exit.
    Enter();
    // Still 1: the reported state is NotStarted, but the state machine has not seen the exit
    // trigger and ignores the entry. After Exit() the next entry is accepted and counted.
    EXPECT_EQ(Arena().timedEntranceCount(), 1);
    Exit();
    Enter();
    EXPECT_EQ(Arena().timedEntranceCount(), 2);
}

// Dates are written in one form whatever the device's culture; a value in another form (an older
// save, another calendar) is no pending run rather than an error at every level end.
TEST_F(ArenaServiceTest, AFinishTimeInAnotherFormIsLoggedAndCountsAsNoRun) {
    for (const char* text : {"08.01.2026 00:00", "1/8/2026 12:00:00 AM", "2026-01-08T00:00", "١٤٤٧-٠٧-١٩ ٠٠:٠٠", "garbage"}) {
        // Emptied for each text, so a warning left by the one before cannot satisfy the check.
        ClearLog();
        Tests::StoreArenaRuntimeData(Arena(), Run(3, text));
        EXPECT_FALSE(Arena().IsCurrentArenaHasFinished()) << text;
        EXPECT_FALSE(SdkLines(Platform::Engine::LogType::Warning).empty()) << text;
    }
    // The accepted form, one minute before the fixture's noon, shows that the refusals above are
    // due to the form and not to the time.
    Tests::StoreArenaRuntimeData(Arena(), Run(3, "2026-01-05 11:59"));
    EXPECT_TRUE(Arena().IsCurrentArenaHasFinished());
}

TEST_F(ArenaServiceTest, TheEndgameEntranceTitleIsTheFirstTimeOneOnlyBeforeAnyEntry) {
    struct Case {
        int levelEnd, timed;
        const char* key;
    };
    // An earlier entry of either kind is enough for the return title, so both counters are tried
    // on their own.
    for (const Case& c : {Case{0, 0, "LastLevelNirvanaTitle"}, Case{1, 0, "LastLevelNirvanaReturnTitle"},
                          Case{0, 2, "LastLevelNirvanaReturnTitle"}}) {
        Tests::StoreArenaData(Arena(), {.LevelEndEntranceCount = c.levelEnd, .TimedEntranceCount = c.timed});
        EXPECT_EQ(Arena().GetEndgameArenaEntranceText(), SoviLocalization::GetText(c.key)) << c.levelEnd << " " << c.timed;
    }
    // If both keys gave the same text, the comparisons above would pass whichever title was
    // chosen.
    EXPECT_NE(SoviLocalization::GetText("LastLevelNirvanaTitle"), SoviLocalization::GetText("LastLevelNirvanaReturnTitle"));
}

// A player who quits on the way into the arena finds it entered at the next start.
TEST_F(ArenaServiceTest, QuittingOnTheWayInStoresTheArenaAsEntered) {
    // Sets the flag by hand that preparing a run would otherwise set, which marks the player as on
    // the way in.
    Arena().SetCanSaveArenaDataOnQuit(true);
    Restart();
    EXPECT_NE(SdkLines(Platform::Engine::LogType::Warning).size(), 0u);
    bool logged = false;
    // Other warnings may be logged during the restart, so the lines are searched for this message
    // instead of being compared as a whole.
    for (const std::string& line : SdkLines(Platform::Engine::LogType::Warning)) {
        logged = logged || line.find(ArenaService::DISMISSED_AND_SAVED) != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // Read after the restart, so the state and the count come from what the quit stored.
    EXPECT_EQ(Arena().ArenaState(), ArenaState::Ongoing);
    EXPECT_EQ(Arena().timedEntranceCount(), 1);
    Restart();
    EXPECT_EQ(Arena().timedEntranceCount(), 1) << "an ordinary quit saves nothing more";
}

}  // namespace
}  // namespace Game
