/*
 * Takes the mini-game's saved state through its life: paying stones for a stage, winning or
 * failing its board, moving on to the next loop, restarting and starting a new period. The fixture
 * installs fixed parameters, an inventory and the service in a project context; the tests then
 * drive the service by direct calls, by a level-end event or by a session refresh. Results are
 * read both from the service's memory and from the JSON in the preferences, since several rules
 * concern what is saved. Time comes from now_ through the wall clock, so a test moves the date by
 * assigning to it, while Step runs delayed announcements.
 */
#include "game/minigame/MiniGameService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;

// Every day active from level 5, one stone for an ordinary level and two for a hard one; the
// stage table as built in.
constexpr const char* kParameters = R"({"IsActive":true,"MinLevel":5,"ActiveDays":[],"LevelEndRewards":[1,2]})";

// Stage numbers here are zero-based, and the prices and move counts the tests expect are those of
// the built-in stage table, which kParameters leaves alone.
class MiniGameServiceTest : public GameFixture {
protected:
    // The callback reads now_ at the time of each query, so a test that assigns to now_ changes
    // the time for the service at once.
    MiniGameServiceTest() {
        Platform::WallClock::Set([this] { return now_; });
    }
    // The clock callback captures this fixture; left installed, it would read now_ after the
    // fixture is gone.
    ~MiniGameServiceTest() override { Platform::WallClock::Reset(); }

    // The parameters go in, and the cached ones are dropped, before the services are registered:
    // these are NonLazy, so they are made without waiting for a test to resolve them and must
    // already find this test's values.
    void InstallProject(Context& context) override {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("mini_game_parameters_v2", kParameters);
        RemoteConfigController::ResetMiniGameParametersCache();
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<MiniGameService>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    MiniGameService& Service() { return Resolve<MiniGameService>(); }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    std::int32_t Stones() { return Player().Get<TempleStoneItem>(); }
    // Add is relative, so the balance is reset first; the result is exactly the given count
    // whatever the test did before.
    void SetStones(std::int32_t stones) {
        Player().Reset<TempleStoneItem>("test");
        Player().Add<TempleStoneItem>(stones, "test");
    }
    // The raw JSON, or an empty string when no record is stored. Tests compare it as text to see
    // whether the record was rewritten.
    std::string Stored() { return App().Preferences().GetString(MiniGamePersistenceService::PREF_KEY, ""); }
    // Writes a record behind the service's back. The service picks it up at its next load, so a
    // Restart has to follow.
    void Store(const MiniGameRuntimeData& data) {
        App().Preferences().SetString(MiniGamePersistenceService::PREF_KEY, MiniGamePersistenceService::ToJson(data));
    }

    // The four card slots are the same for whatever stage is given and need not fit its grid. The
    // three spent attempts are what the attempt counts in the tests below come from. A board with
    // no moves left that is not completed counts as failed.
    static MiniGameBoardState Board(int stage, int moves, bool completed) {
        MiniGameBoardState board;
        board.stageIndex = stage;
        board.cardSlotToInstanceIndex = {0, 1, 0, 1};
        board.attemptsSpent = 3;
        board.movesRemaining = moves;
        board.stageCompleted = completed;
        return board;
    }

    // Goes through the project's event dispatch rather than calling the service, so it also shows
    // whether the service is subscribed, and how many times.
    void LevelWon(GameMode mode) {
        LastWordFoundEvent event;
        event.GameMode = mode;
        Project().SendEvent(event, nullptr);
    }

    // Noon in local time, which leaves exactly half a day to midnight for the time-left test.
    DateTime now_{2026, 3, 4, 12, 0, 0, Platform::DateTimeKind::Local};
};

TEST_F(MiniGameServiceTest, AnActiveBoardIsEnteredFreeAndAFreshOneIsPaidFor) {
    SetStones(10);
    Service().UpdateBoardState(Board(2, 4, false));
    EXPECT_TRUE(Service().TrySpendTempleStonesForStageEntry(2));
    EXPECT_EQ(Stones(), 10) << "the board in play costs nothing";

    std::vector<int> announced;
    // Added after the free entry, so the one announcement expected below belongs to the paid
    // entry. It carries the new balance, 10 - 10 = 0, not the amount spent.
    Service().AddTempleStoneChangedListener(Lanmere::Tandrel::Listener<void(int)>::FromCallable([&](int stones) { announced.push_back(stones); }, "stones"));
    Service().ClearBoardState();
    // The dropped board had three attempts but was not completed, so they do not reach the stage's
    // own count.
    EXPECT_EQ(Service().GetStageAttemptCount(2), 0);
    EXPECT_TRUE(Service().TrySpendTempleStonesForStageEntry(2));
    EXPECT_EQ(Stones(), 0) << "stage 2 costs 10";
    EXPECT_EQ(announced, std::vector<int>{0});
    const auto board = Service().GetBoardState();
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->stageIndex, 2);
    // The new board starts with the full move count of stage 2 in the built-in table.
    EXPECT_EQ(board->movesRemaining, 10);
    EXPECT_TRUE(board->cardSlotToInstanceIndex.empty()) << "the board deals when it first initialises";
    EXPECT_EQ(MiniGamePersistenceService().Load().boardState, board) << "saved";

    // Stage 3 costs 12 and the balance is 0. The refusal must leave the stage 2 board alone, both
    // in memory and in the stored text.
    const std::string before = Stored();
    EXPECT_FALSE(Service().TrySpendTempleStonesForStageEntry(3)) << "no stones left for stage 3";
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Service().GetBoardState(), board);
}

// The event's difficulty is left at its default, so a win pays the first entry of LevelEndRewards,
// one stone. MinLevel is 5: level 10 earns, level 4 does not.
TEST_F(MiniGameServiceTest, LevelsOfTheNormalAndTheArenaModeEarnStonesWhileTheGameIsOpen) {
    Player().Add<LevelNumberItem>(10, "test");
    LevelWon(GameMode::Game);
    EXPECT_EQ(Stones(), 1);
    LevelWon(GameMode::Arena);
    EXPECT_EQ(Stones(), 2);
    LevelWon(GameMode::DailyMeta);
    EXPECT_EQ(Stones(), 2) << "a daily level earns none";

    Player().Reset<LevelNumberItem>("test");
    Player().Add<LevelNumberItem>(4, "test");
    EXPECT_FALSE(Service().IsMinigameActive());
    LevelWon(GameMode::Game);
    EXPECT_EQ(Stones(), 2) << "below the first level of the game";
}

TEST_F(MiniGameServiceTest, ACompletedBoardIsAnnouncedAQuarterSecondLaterAndAFailedOneAtOnce) {
    std::vector<std::string> heard;
    Service().AddStageCompletedListener(Lanmere::Tandrel::Listener<void(int)>::FromCallable(
        [&](int stage) { heard.push_back("completed " + std::to_string(stage)); }, "completed"));
    Service().AddGameFailedListener(Lanmere::Tandrel::Listener<void(int)>::FromCallable(
        [&](int stage) { heard.push_back("failed " + std::to_string(stage)); }, "failed"));
    Service().AddBoardStateChangedListener(MiniGameService::BoardListener::Entry::FromCallable(
        [&](const std::optional<MiniGameBoardState>& board) { heard.push_back(board.has_value() ? "board" : "no board"); }, "board"));

    // Completed with two moves left. The board change is heard inside the call; the completion
    // waits for 0.25 s, so it is absent after 0.2 s and there after 0.3 s.
    Service().UpdateBoardState(Board(1, 2, true));
    // Completion copies the board's attemptsSpent into the count of its stage, without waiting for
    // the delayed announcement.
    EXPECT_EQ(Service().GetStageAttemptCount(1), 3);
    EXPECT_EQ(heard, std::vector<std::string>{"board"});
    Step(0.2);
    EXPECT_EQ(heard.size(), 1u);
    Step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"board", "completed 1"}));

    heard.clear();
    // No moves left and not completed means failed. No Step is needed before the check, and the
    // board change comes ahead of the failure.
    Service().UpdateBoardState(Board(3, 0, false));
    EXPECT_EQ(heard, (std::vector<std::string>{"board", "failed 3"}));
    heard.clear();
    Service().UpdateBoardState(std::nullopt);
    EXPECT_EQ(heard, std::vector<std::string>{"no board"});
}

// Stage 8 is the last of nine. Advancing from it wraps to stage 0, raises the loop count and
// clears what belongs to one loop: the gift boxes and the three running totals.
TEST_F(MiniGameServiceTest, CompletingTheLastStageStartsTheNextLoop) {
    Service().SetActiveStage(8);
    Service().MarkGiftBoxClaimed(0);
    Service().MarkGiftBoxClaimed(2);
    Service().RecordStageStart(35);
    Service().RecordStageComplete(9, 120);
    Service().UpdateBoardState(Board(8, 1, true));
    Service().AdvanceStageIfNeeded();
    EXPECT_EQ(Service().GetActiveStageIndex(), 0);
    EXPECT_EQ(Service().GetLoopCount(), 1);
    EXPECT_EQ(Service().GetGiftBoxClaimedStates(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Service().GetCumulativeLoopStats(), std::make_tuple(0, 0, 0));
    EXPECT_TRUE(Service().GetBoardState().has_value()) << "the completed board stays until cleared";
    EXPECT_EQ(MiniGamePersistenceService().Load().activeStageIndex, 0);

    Service().SetActiveStage(3);
    Service().UpdateBoardState(Board(3, 2, false));
    Service().AdvanceStageIfNeeded();
    EXPECT_EQ(Service().GetActiveStageIndex(), 3) << "an unfinished board does not advance";
    // An index past the table is held at the last stage, 8, rather than wrapped or refused.
    Service().SetActiveStage(30);
    EXPECT_EQ(Service().GetActiveStageIndex(), 8);
}

// Both boards have no moves left, so the completed flag alone decides which one survives. The
// failed board is also removed from the stored record, not just from memory.
TEST_F(MiniGameServiceTest, ARestartDropsAFailedBoardAndKeepsACompletedOne) {
    Service().UpdateBoardState(Board(2, 0, false));
    Restart();
    EXPECT_FALSE(Service().GetBoardState().has_value()) << "failed before the restart: paid for again";
    EXPECT_FALSE(MiniGamePersistenceService().Load().boardState.has_value());

    Service().UpdateBoardState(Board(2, 0, true));
    Restart();
    ASSERT_TRUE(Service().GetBoardState().has_value());
    EXPECT_TRUE(Service().GetBoardState()->stageCompleted);
    Service().ClearBoardState();
    Restart();
    EXPECT_FALSE(Service().GetBoardState().has_value());
}

// With 7 stones held, a stored 0 becomes the balance less a reward still waiting to be animated,
// and not below zero: 7 with nothing pending, 7 - 4 = 3, and 7 - 9 held at 0. The marker -1, for
// never displayed, and a real count such as 5 are kept as they are.
TEST_F(MiniGameServiceTest, TheDisplayedStoneCountMigratesOnlyFromExactlyZero) {
    struct Case {
        int displayed;
        bool pending;
        int pendingReward;
        int expected;
    };
    for (const Case& c : {Case{0, false, 4, 7}, Case{0, true, 4, 3}, Case{0, true, 9, 0}, Case{-1, true, 4, -1}, Case{5, true, 4, 5}}) {
        MiniGameRuntimeData data = MiniGamePersistenceService::CreateDefault();
        data.lastDisplayedStoneCount = c.displayed;
        data.pendingTokenAnimation = c.pending;
        data.pendingTokenReward = c.pendingReward;
        SetStones(7);
        Service().ClearData();   // the record in memory is not saved over the stored one
        Store(data);
        Restart();
        const MiniGameRuntimeData& loaded = Service().RuntimeData();
        EXPECT_EQ(loaded.lastDisplayedStoneCount, c.expected) << c.displayed << " " << c.pending << " " << c.pendingReward;
        // The migration uses up the pending reward, so flag and amount are cleared with it;
        // otherwise the same stones would be subtracted and still be waiting. Records that are not
        // migrated keep their flag.
        if (c.displayed == 0) {
            EXPECT_FALSE(loaded.pendingTokenAnimation);
            EXPECT_EQ(loaded.pendingTokenReward, 0);
        } else {
            EXPECT_EQ(loaded.pendingTokenAnimation, c.pending);
        }
    }
}

// The number is one plus the whole weeks since the first recorded start: six days later is still
// week 1, seven days later is week 2. A start recorded on day seven does not begin the count
// again.
TEST_F(MiniGameServiceTest, TheWeekCountsFromTheFirstPaidStage) {
    EXPECT_EQ(Service().GetWeekNumber(), 1) << "before any stage";
    Service().RecordStageStart(6);
    const DateTime start = now_;
    now_ = start.AddDays(6);
    EXPECT_EQ(Service().GetWeekNumber(), 1);
    now_ = start.AddDays(7);
    EXPECT_EQ(Service().GetWeekNumber(), 2);
    Service().RecordStageStart(8);
    EXPECT_EQ(Service().GetWeekNumber(), 2) << "the first stage's time stays";
}

// The period's end comes from the game clock, the time left from the device's clock: a debug day
// offset lengthens what is left by that day.
TEST_F(MiniGameServiceTest, TheTimeLeftRunsToTheEndOfThePeriodInWholeSeconds) {
    now_ = DateTime(2026, 3, 4, 12, 0, 0, Platform::DateTimeKind::Local).AddTicks(5'000'000);   // half a second in
    const std::int64_t halfADay = 12 * 3600;
    // 43199.5 seconds remain until midnight and the fraction is cut off, not rounded, which gives
    // 43199.
    EXPECT_EQ(Service().GetRemainingTimeSeconds(), halfADay - 1) << "no day listed: the period ends tonight";
    DateExtension::TimeTravel(1, 0, 0, 0);
    EXPECT_EQ(Service().GetRemainingTimeSeconds(), halfADay + 86400 - 1) << "tomorrow night on the game clock";
}

TEST_F(MiniGameServiceTest, GiftBoxesOutsideTheThreeAreIgnoredWithoutASave) {
    Service().MarkGiftBoxClaimed(1);
    EXPECT_TRUE(Service().IsGiftBoxClaimed(1));
    const std::string before = Stored();
    now_ = now_.AddDays(1);   // a save would stamp another time
    // The nearest indices on both sides of the valid range 0 to 2.
    for (int index : {3, -1}) {
        Service().MarkGiftBoxClaimed(index);
        EXPECT_FALSE(Service().IsGiftBoxClaimed(index));
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Service().GetGiftBoxClaimedStates(), (std::vector<bool>{false, true, false}));
}

// Stage 0 costs 6. Acknowledging remembers the balance, so the bell stays quiet at 6 and is due
// again at 9; paying then leaves 3 stones and a board in play, which silences it.
TEST_F(MiniGameServiceTest, TheBellIsDueWhileTheStageCanBeEnteredAndTheStonesChanged) {
    SetStones(5);
    EXPECT_FALSE(Service().ShouldShowBellNotification()) << "5 stones do not pay for stage 0";
    SetStones(6);
    EXPECT_TRUE(Service().ShouldShowBellNotification());
    Service().AcknowledgeBell();
    EXPECT_FALSE(Service().ShouldShowBellNotification());
    SetStones(9);
    EXPECT_TRUE(Service().ShouldShowBellNotification());
    EXPECT_TRUE(Service().TrySpendTempleStonesForStageEntry(0));
    EXPECT_FALSE(Service().ShouldShowBellNotification()) << "a board in play";

    EXPECT_EQ(Service().GetStoneDelta(), 0) << "never displayed";
    // Records the 3 stones left as displayed. The delta is then 8 - 3 = 5, and a drop to 1 gives 0
    // instead of a negative number.
    Service().UpdateDisplayedStoneCount();
    SetStones(8);
    EXPECT_EQ(Service().GetStoneDelta(), 5);
    SetStones(1);
    EXPECT_EQ(Service().GetStoneDelta(), 0);
}

// A refresh must undo the old subscription before making a new one. If the old one stayed, the
// first win after it would pay two stones instead of one.
TEST_F(MiniGameServiceTest, ASessionRefreshDismissesAndInitialisesAgain) {
    Player().Add<LevelNumberItem>(10, "test");
    Service().UpdateBoardState(Board(2, 0, false));
    Resolve<SessionRefreshService>().RefreshAll();
    EXPECT_FALSE(Service().GetBoardState().has_value()) << "initialised again: the failed board is dropped";
    LevelWon(GameMode::Game);
    EXPECT_EQ(Stones(), 1) << "the level end is followed once";
    Resolve<SessionRefreshService>().RefreshAll();
    LevelWon(GameMode::Game);
    EXPECT_EQ(Stones(), 2) << "and still registered for the next refresh";

    Service().ClearData();
    EXPECT_TRUE(Stored().empty());
    Service().Dismiss();
    EXPECT_TRUE(Stored().empty()) << "a cleared record is not saved again at dismissal";
    // Undoes the Dismiss made by hand above, so the service is initialised again when the fixture
    // is torn down.
    Service().Initialize();
}

TEST_F(MiniGameServiceTest, ANewPeriodStartsOverButKeepsTheFirstCompletionHint) {
    Service().SetActiveStage(5);
    Service().UpdateBoardState(Board(5, 3, false));
    Service().MarkFirstCompletionPopoverShown();
    Service().MarkBellAppeared();
    Service().RecordStageStart(18);
    Service().MarkGiftBoxClaimed(0);
    // Fields of several kinds were set above, so a field the reset forgets shows up below.
    Service().ResetForNewEvent();
    const MiniGameRuntimeData& data = Service().RuntimeData();
    EXPECT_FALSE(data.boardState.has_value());
    EXPECT_EQ(data.activeStageIndex, 0);
    EXPECT_EQ(data.firstPlayUnixTime, 0);
    EXPECT_EQ(data.cumulativeStonesInLoop, 0);
    EXPECT_FALSE(data.bellAppeared);
    EXPECT_EQ(data.bellAcknowledgedStoneCount, -1);
    // The marker is -1 and not 0, because a stored 0 is taken for an old record and migrated at
    // the next load.
    EXPECT_EQ(data.lastDisplayedStoneCount, -1);
    EXPECT_EQ(data.stageAttemptCounts, std::vector<int>(9, 0));
    EXPECT_EQ(data.giftBoxClaimed, (std::vector<bool>{false, false, false}));
    // The popover was marked as shown before the reset, and that mark is the one thing here that
    // has to outlive the period.
    EXPECT_FALSE(Service().ShouldShowFirstCompletionPopover());
}

// The entry fee and the active board are judged against the active stage, 1, which costs 8. A
// board of stage 0 is therefore not reported as active, although the service holds it.
TEST_F(MiniGameServiceTest, TheSnapshotOfTheActiveStage) {
    SetStones(9);
    Service().SetActiveStage(1);
    MiniGamePopupSnapshot snapshot = Service().GetSnapshot();
    EXPECT_EQ(snapshot.StageDefinition.StageIndex, 1);
    EXPECT_FALSE(snapshot.BoardState.has_value());
    EXPECT_FALSE(snapshot.HasActiveBoard);
    EXPECT_TRUE(snapshot.RequiresEntryFee);
    EXPECT_EQ(snapshot.TempleStoneCount, 9);
    EXPECT_EQ(snapshot.TempleStoneCost, 8);
    Service().UpdateBoardState(Board(1, 2, false));
    // The snapshot is a value and does not follow the service, so it is taken again after the
    // board changes.
    snapshot = Service().GetSnapshot();
    EXPECT_TRUE(snapshot.HasActiveBoard);
    EXPECT_FALSE(snapshot.RequiresEntryFee);
    EXPECT_EQ(snapshot.StageAttemptCount, 3);
    Service().UpdateBoardState(Board(0, 2, false));
    EXPECT_FALSE(Service().GetSnapshot().HasActiveBoard) << "a board of another stage";
}

}  // namespace
}  // namespace Game::Tests
