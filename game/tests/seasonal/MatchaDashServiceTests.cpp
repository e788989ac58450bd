/*
 * Exercises the dash service without any popup: levels arrive as events, the day comes from a
 * clock the fixture controls, and the rules come from a remote parameter string. A test sets the
 * parameters and the level, calls RefreshSession, wins levels, then moves now_ and refreshes again
 * to enter the next day. The checks cover how the target follows earlier days, when rewards and
 * their events go out, when the popup asks to be opened, and what is stored.
 */
#include "game/seasonal/MatchaDashService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

// Day 5 of January 2026 is a Monday. Noon keeps the time well away from the change of day.
DateTime DashDay(int day, int hour = 12) { return DateTime(2026, 1, day, hour, 0, 0, DateTimeKind::Local); }

// The day numbers start with Sunday as 0, so [1,3] is Monday and Wednesday. The second reward has
// an amount of zero on purpose: claiming must raise no event for it.
std::string DashParameters(int increaseEvery, const std::string& days = "[0,1,2,3,4,5,6]") {
    return R"({"MinLevel":5,"ActiveDays":)" + days + R"(,"DefaultProgress":3,"IncreaseEveryXEvent":)" + std::to_string(increaseEvery) +
           R"(,"Increment":1,"Rewards":[{"RewardType":3,"RewardAmount":100},{"RewardType":0,"RewardAmount":0}]})";
}

class MatchaDashServiceTest : public GameFixture {
protected:
    // The clock reads now_ on each call, so assigning now_ is enough to move time. The lambda
    // holds a pointer to this fixture.
    MatchaDashServiceTest() {
        Platform::WallClock::Set([this] { return now_; });
        Remote(DashParameters(2));
    }
    // The clock is global; left in place, it would read now_ of a destroyed fixture.
    ~MatchaDashServiceTest() override { Platform::WallClock::Reset(); }

    void InstallProject(Context& context) override {
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AnimationInventory>().FromNew().NonLazy();
        context.Register<MatchaDashService>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    static void Remote(const std::string& value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("matcha_dash_parameters", value);
    }
    MatchaDashService& Dash() { return Resolve<MatchaDashService>(); }
    // Add puts its amount on top of what is held, so the reset comes first: going from level 5 to
    // level 6 would otherwise end at 11.
    void SetLevel(int level) {
        Resolve<PlayerInventory>().Reset<LevelNumberItem>("test");
        Resolve<PlayerInventory>().Add<LevelNumberItem>(level, "test");
    }
    void LevelsWon(int count) {
        for (int i = 0; i < count; ++i) Project().SendEvent(LastWordFoundEvent{}, nullptr);
    }

    DateTime now_ = DashDay(5);
};

// days and targets run in parallel and must have the same length, as the test indexes both with
// one counter.
struct TargetCase {
    const char* name;
    int increaseEvery;
    std::string days;           // C: the day's target reached, F: not
    std::vector<int> targets;   // the target of each day
};

class MatchaDashTargetTest : public MatchaDashServiceTest, public testing::WithParamInterface<TargetCase> {};

// Plays one day per letter, beginning on 5 January. The target is read right after the refresh,
// before that day's levels, so it reflects the days before it.
TEST_P(MatchaDashTargetTest, TheTargetFollowsTheCompletedAndFailedDays) {
    const TargetCase& c = GetParam();
    Remote(DashParameters(c.increaseEvery));
    SetLevel(20);
    for (std::size_t i = 0; i < c.days.size(); ++i) {
        now_ = DashDay(5 + static_cast<int>(i));
        Dash().RefreshSession();
        EXPECT_EQ(Dash().GetTargetProgress(), c.targets[i]) << "day " << i + 1;
        // A failed day stops one level short: with a target of 3 it wins 2, with a target of 4 it
        // wins 3. That is the closest a day can come without counting as completed.
        LevelsWon(c.days[i] == 'C' ? Dash().GetTargetProgress() : Dash().GetTargetProgress() - 1);
        EXPECT_EQ(Dash().IsEventCompleted(), c.days[i] == 'C');
    }
}

// With a threshold of 2, two completed days raise the target from 3 to 4 on the third day. Days
// three and four fail, which brings it back to 3 on the fifth, and further failures don't take it
// below the default. In CFCF the completions of days one and three add up despite the failure
// between them. A threshold of 0 turns the changes off, and 1 raises the target after a single
// completion.
INSTANTIATE_TEST_SUITE_P(Runs, MatchaDashTargetTest,
                         testing::Values(TargetCase{"TwoCompletedRaiseAndTwoFailedLowerToTheDefault", 2, "CCFFFFF", {3, 3, 4, 4, 3, 3, 3}},
                                         TargetCase{"AFailedDayBetweenCompletedOnesStillRaises", 2, "CFCF", {3, 3, 3, 4}},
                                         TargetCase{"NoThresholdKeepsTheDefault", 0, "CCCFF", {3, 3, 3, 3, 3}},
                                         TargetCase{"TheFirstEventChangesNoCounter", 1, "CC", {3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchaDashServiceTest, LevelsCountAboveTheThresholdUpToTheTargetAndPayOnce) {
    SetLevel(5);
    Dash().RefreshSession();
    EXPECT_TRUE(Dash().IsActiveToday()) << "the button shows from the threshold on";
    LevelsWon(1);
    EXPECT_EQ(Dash().GetCurrentProgress(), 0) << "at the threshold a level adds nothing";
    SetLevel(6);
    // Five wins against a target of 3 show the cap: the last two leave the progress where it is.
    LevelsWon(5);
    EXPECT_EQ(Dash().GetCurrentProgress(), 3) << "never past the target";
    EXPECT_TRUE(Dash().IsEventCompleted());

    // Recording begins before the claim, so the empty lists that follow prove the claim itself
    // sent nothing.
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    Dash().ClaimCompletionRewards();
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 100);
    EXPECT_TRUE(Dash().IsRewardClaimed());
    EXPECT_TRUE(changed.empty() && visual.empty()) << "held until the popup closes";
    Dash().ClaimCompletionRewards();
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 100) << "paid once";
    // Releases the held events. Two claims came before it, yet one change from 0 to 100 goes out.
    Dash().SendPendingVisualUpdates();
    ASSERT_EQ(changed.size(), 1u) << "the zero amount is skipped";
    EXPECT_EQ(changed[0].Screen, "MatchaDash");
    EXPECT_EQ(changed[0].Reason, ConsumableSource::MatchaDashReward);
    EXPECT_EQ(changed[0].ReasonId, "Completion");
    EXPECT_EQ(changed[0].InitialValue, 0);
    EXPECT_EQ(changed[0].Final, 100);
    ASSERT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].Final, 100);
    const std::vector<std::string> expectedOrder{"ConsumableItemChangedEvent", "UpdateConsumableItemVisuallyEvent"};
    EXPECT_EQ(std::vector<std::string>(EventOrder().end() - 2, EventOrder().end()), expectedOrder);
}

// Separates three memories: the forced opening happens once for the player, HasEverOpenedPopup
// starts over with a new event, and the badge depends on the visits of the day and on unseen
// completion.
TEST_F(MatchaDashServiceTest, TheForcedOpeningHappensOnceAndTheBadgeAsksForTheDaysVisits) {
    SetLevel(20);
    Dash().RefreshSession();
    EXPECT_TRUE(Dash().ShouldForceOpen());
    EXPECT_FALSE(Dash().ShouldShowBadge()) << "no badge while the popup is to be forced open";
    EXPECT_FALSE(Dash().HasEverOpenedPopup());
    Dash().OnPopupOpened();
    EXPECT_FALSE(Dash().ShouldForceOpen());
    EXPECT_TRUE(Dash().HasEverOpenedPopup());
    EXPECT_FALSE(Dash().ShouldShowBadge()) << "opened today";
    // Three wins reach the target after the popup was opened at 0, so the badge returns until the
    // popup is seen again at 3.
    LevelsWon(3);
    EXPECT_TRUE(Dash().ShouldShowBadge()) << "complete, not yet seen complete";
    Dash().OnPopupOpened();
    EXPECT_FALSE(Dash().ShouldShowBadge());
    EXPECT_EQ(Dash().GetPreviousProgress(), 3);

    now_ = DashDay(6);
    Dash().RefreshSession();
    EXPECT_FALSE(Dash().ShouldForceOpen()) << "once ever";
    EXPECT_FALSE(Dash().HasEverOpenedPopup()) << "a new event";
    EXPECT_TRUE(Dash().ShouldShowBadge()) << "not opened today";
    EXPECT_EQ(Dash().GetCurrentProgress(), 0);
}

TEST_F(MatchaDashServiceTest, ADayOffKeepsTheRecordAndTheDatesAreStoredAsRoundTripText) {
    Remote(DashParameters(2, "[1,3]"));   // Monday and Wednesday
    SetLevel(20);
    Dash().RefreshSession();
    // Two of three levels, so Monday's event ends as a failed one.
    LevelsWon(2);
    now_ = DashDay(6);   // Tuesday
    Dash().RefreshSession();
    EXPECT_FALSE(Dash().IsActiveToday());
    LevelsWon(2);
    EXPECT_EQ(Dash().GetCurrentProgress(), 2) << "nothing counts on a day off; the old record stays";
    const std::string stored = Lanmere::Corvane::Core::PersistentData::Get<std::string>(MatchaDashService::MATCHA_DASH_RUNTIME_DATA_KEY,
                                                                                      std::string(), "Default");
    // The event's date is stored as midnight although the refresh ran at noon. The match stops
    // after the seconds, leaving the rest of the text open.
    EXPECT_NE(stored.find(R"("LastEventDate":"2026-01-05T00:00:00)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("LastPopupOpenDate":"")"), std::string::npos) << stored;
    // Wednesday is the next active day, and beginning its event settles Monday's. Tuesday was off
    // and adds no failure, so the count is 1 and not 2.
    now_ = DashDay(7);
    Dash().RefreshSession();
    EXPECT_EQ(Dash().GetCurrentProgress(), 0);
    EXPECT_EQ(Dash().Record().ConsecutiveFailedEvents, 1);
}

}  // namespace
}  // namespace Game::Tests
