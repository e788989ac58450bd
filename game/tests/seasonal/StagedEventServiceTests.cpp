/*
 * Exercises the two staged events, the plant and the vase, which share the StagedEventService base
 * but differ in day numbering, stored fields and status numbers. Parameters and the clock are set
 * first, Reload makes both services read them, and a won level is one event that reaches both.
 * Their stages then advance, OnPopupSeen pays, and SendPendingVisualUpdates lets the counters
 * move. Records live in persistent storage, so a test can also read or replace their text and
 * reload. The last test needs no services and checks the catalogues alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/animations/PlantFeatureController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Lanmere::Corvane::Core::PersistentData;

// Monday 5 January 2026 and the days around it.
DateTime Day(int day, int hour = 12) { return DateTime(2026, 1, day, hour, 0, 0, DateTimeKind::Local); }
// A bare template carrying just a name, which is what the catalogue lookups work from. Vase names
// here start with "Kintsugi_", a prefix GetVaseName drops.
std::shared_ptr<KintsugiVaseView> Vase(const char* name) {
    auto vase = std::make_shared<KintsugiVaseView>();
    vase->name = name;
    return vase;
}

// Plant names carry no prefix, unlike the vases', and GetPlantName returns them as they are.
std::shared_ptr<PlantFeatureController> Plant(const char* name) {
    auto plant = std::make_shared<PlantFeatureController>();
    plant->name = name;
    return plant;
}

// One tick before the following midnight, so day 13 gives 13 January 23:59:59 plus the largest
// fraction. The window tests compare end dates for equality, so the last tick matters.
DateTime LastInstantOf(int day) { return DateTime(2026, 1, day, 0, 0, 0, DateTimeKind::Local).AddDays(1).AddTicks(-1); }

// Two stages of 3 and 5 levels from level 10, each day of the week; 25 coins, then 2 hints.
std::string BotanicParameters(const std::string& days = "[0,6]", int isActive = 1, const std::string& stages = "") {
    // days holds the first and last day of the window, with Monday as 0: [0,6] is the whole week
    // and [5,1] runs from Saturday over Sunday to Tuesday. A non-empty stages text replaces the
    // whole default list. The default's last reward has a zero amount, to show that such an entry
    // pays nothing.
    return R"({"IsActive":)" + std::to_string(isActive) + R"(,"ActiveDays":)" + days + R"(,"MinLevel":10,"Stages":)" +
           (stages.empty() ? R"([{"RequiredLevelProgress":3,"Rewards":[{"RewardType":3,"Amount":25}]},)"
                             R"({"RequiredLevelProgress":5,"Rewards":[{"RewardType":0,"Amount":2},{"RewardType":3,"Amount":0}]}])"
                           : stages) +
           "}";
}

std::string KintsugiParameters(int begin = 0, int end = 6, int isActive = 1, const std::string& stages = "") {
    // Here the window is two separate numbers with Sunday as 0, and a reward names its type under
    // RewardTypeIndex where the plant's uses RewardType. The second stage pays zero, which a test
    // uses to finish a vase without a payment.
    return R"({"IsActive":)" + std::to_string(isActive) + R"(,"MinLevel":10,"BeginDayIndex":)" + std::to_string(begin) +
           R"(,"EndDayIndex":)" + std::to_string(end) + R"(,"Stages":)" +
           (stages.empty() ? R"([{"RequiredLevelProgress":2,"Rewards":[{"RewardTypeIndex":3,"Amount":10}]},)"
                             R"({"RequiredLevelProgress":2,"Rewards":[{"RewardTypeIndex":3,"Amount":0}]}])"
                           : stages) +
           "}";
}

class StagedEventServiceTest : public GameFixture {
protected:
    // now_ has its value before this body runs, so the clock is usable at once. It stays tied to
    // this fixture until the destructor resets it.
    StagedEventServiceTest() {
        Platform::WallClock::Set([this] { return now_; });
        Remote("botanic_parameters", BotanicParameters());
        Remote("kintsugi_parameters", KintsugiParameters());
    }
    // Both the clock and the override are static and would leak into the next test. The override
    // goes back to -2 because -1 already stands for the tutorial plant or vase.
    ~StagedEventServiceTest() override {
        Platform::WallClock::Reset();
        StagedEventService::OverrideVaseIndex = -2;
    }

    void InstallProject(Context& context) override {
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AnimationInventory>().FromNew().NonLazy();
        context.Register<AnalyticsEventDispatcher>().FromNew().NonLazy();
        context.Register<GooglePlayGamesService>().FromNew();
        context.Register<AchievementController>().FromNew().NonLazy();
        context.Register<SegmentationService>().FromNew().NonLazy();
        // Three plants and, below, two vases: the different counts make the same week select by
        // remainder of 3 in one service and of 2 in the other.
        auto plants = std::make_shared<BotanicConfig>();
        for (const char* name : {"Fern", "Lily", "Moss"}) plants->plants.push_back(Plant(name));
        context.Register<BotanicConfig>().FromInstance(plants);
        auto vases = std::make_shared<KintsugiVaseConfig>();
        for (const char* name : {"Kintsugi_Heron", "Kintsugi_Wave"}) vases->vaseTemplates.push_back(Vase(name));
        context.Register<KintsugiVaseConfig>().FromInstance(vases);
        context.Register<KintsugiService>().FromNew().NonLazy();
        context.Register<BotanicService>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    static void Remote(const std::string& key, const std::string& value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
    }

    BotanicService& Botanic() { return Resolve<BotanicService>(); }
    KintsugiService& Kintsugi() { return Resolve<KintsugiService>(); }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    // The reset makes the level exact: a test that goes from level 20 to 9 has to end below the
    // threshold of 10, not at 29.
    void SetLevel(int level) {
        Player().Reset<LevelNumberItem>("test");
        Player().Add<LevelNumberItem>(level, "test");
    }
    // One call moves both events. With the default stages, three wins bring the plant to its
    // second stage and the vase to its second stage with one level already counted.
    void LevelsWon(int count) {
        for (int i = 0; i < count; ++i) Project().SendEvent(LastWordFoundEvent{}, nullptr);
    }
    // A new session on the clock of now: the parameters read again, the record loaded again.
    void Reload() {
        Botanic().RefreshSession();
        Kintsugi().RefreshSession();
    }
    // Returns the record's raw text, or an empty string if nothing is stored, so tests can check
    // field names and formats that the services' methods hide.
    static std::string Stored(const char* key) { return PersistentData::Get<std::string>(key, std::string(), "Default"); }

    DateTime now_ = Day(5);
};

// Shared by both window tests, which read days differently: the plant's is a JSON list counted
// from Monday, the vase's is two digits counted from Sunday.
struct WindowCase {
    const char* name;
    std::string days;   // botanic: the ActiveDays list, Monday 0
    int day;            // of January 2026
    bool inWindow;
    // For a day outside the window this is the end of the coming one, not of the one that passed.
    DateTime end;
    int daysLeft;
};

class BotanicWindowTest : public StagedEventServiceTest, public testing::WithParamInterface<WindowCase> {};

// Level 20 is well above the threshold, so the window alone decides the outcome. No record exists
// beforehand, and a day outside the window still yields the status Expired.
TEST_P(BotanicWindowTest, TheWindowItsEndAndTheDaysLeft) {
    const WindowCase& c = GetParam();
    Remote("botanic_parameters", BotanicParameters(c.days));
    now_ = Day(c.day);
    SetLevel(20);
    Reload();
    EXPECT_EQ(Botanic().IsInEventPeriod(), c.inWindow);
    EXPECT_EQ(Botanic().GetEndDate(), c.end);
    EXPECT_EQ(Botanic().GetHowManyDaysLeft(), c.daysLeft);
    EXPECT_EQ(Botanic().Status(), c.inWindow ? BotanicStatus::InProgress : BotanicStatus::Expired);
}

// The days left are whole days from noon to the window's last instant. From Saturday 10 to Tuesday
// 13 that is three days and almost twelve hours, so 3; on the Tuesday itself it is 0. On Wednesday
// 7 the window of [5,1] is closed, and the count runs to the coming Tuesday, giving 6. A list
// without two entries forms no window: the end is then the current day's midnight with 0 days
// left.
INSTANTIATE_TEST_SUITE_P(
    Days, BotanicWindowTest,
    testing::Values(WindowCase{"SaturdayOfSaturdayToTuesday", "[5,1]", 10, true, LastInstantOf(13), 3},
                    WindowCase{"SundayOfSaturdayToTuesday", "[5,1]", 11, true, LastInstantOf(13), 2},
                    WindowCase{"MondayOfSaturdayToTuesday", "[5,1]", 12, true, LastInstantOf(13), 1},
                    WindowCase{"TuesdayOfSaturdayToTuesday", "[5,1]", 13, true, LastInstantOf(13), 0},
                    WindowCase{"WednesdayOutsideSaturdayToTuesday", "[5,1]", 7, false, LastInstantOf(13), 6},
                    WindowCase{"FridayOutsideSaturdayToTuesday", "[5,1]", 9, false, LastInstantOf(13), 4},
                    WindowCase{"WednesdayOnly", "[2,2]", 7, true, LastInstantOf(7), 0},
                    WindowCase{"ThursdayOutsideWednesdayOnly", "[2,2]", 8, false, LastInstantOf(14), 6},
                    WindowCase{"OneEntryIsNoWindow", "[2]", 7, false, DateTime(2026, 1, 7, 0, 0, 0, DateTimeKind::Local), 0},
                    WindowCase{"NoEntryIsNoWindow", "[]", 7, false, DateTime(2026, 1, 7, 0, 0, 0, DateTimeKind::Local), 0}),
    [](const auto& info) { return std::string(info.param.name); });

class KintsugiWindowTest : public StagedEventServiceTest, public testing::WithParamInterface<WindowCase> {};

// The days are "begin,end" with Sunday 0.
TEST_P(KintsugiWindowTest, TheWindowItsEndAndTheDaysLeft) {
    const WindowCase& c = GetParam();
    // Reads single characters: in "5,1" position 0 gives 5 and position 2 gives 1. The cases must
    // keep this exact shape, one digit on each side of the comma.
    const int begin = c.days[0] - '0';
    const int end = c.days[2] - '0';
    Remote("kintsugi_parameters", KintsugiParameters(begin, end));
    now_ = Day(c.day);
    SetLevel(20);
    Reload();
    EXPECT_EQ(Kintsugi().IsInEventPeriod(), c.inWindow);
    EXPECT_EQ(Kintsugi().GetEndDate(), c.end);
    EXPECT_EQ(Kintsugi().GetHowManyDaysLeft(), c.daysLeft);
    EXPECT_EQ(Kintsugi().Status(), c.inWindow ? KintsugiStatus::InProgress : KintsugiStatus::Expired) << "a new record";
}

// With Sunday as 0, "1,3" is Monday to Wednesday and "5,1" is Friday to Monday, crossing the end
// of the week. Tuesday 6 falls just after the second window, so its end is Monday 12, 6 days away.
// Sunday 11 lies inside it with 1 day left.
INSTANTIATE_TEST_SUITE_P(
    Days, KintsugiWindowTest,
    testing::Values(WindowCase{"SundayOutsideMondayToWednesday", "1,3", 4, false, LastInstantOf(7), 3},
                    WindowCase{"MondayOfMondayToWednesday", "1,3", 5, true, LastInstantOf(7), 2},
                    WindowCase{"WednesdayOfMondayToWednesday", "1,3", 7, true, LastInstantOf(7), 0},
                    WindowCase{"FridayOfFridayToMonday", "5,1", 9, true, LastInstantOf(12), 3},
                    WindowCase{"SundayOfFridayToMonday", "5,1", 11, true, LastInstantOf(12), 1},
                    WindowCase{"TuesdayOutsideFridayToMonday", "5,1", 6, false, LastInstantOf(12), 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagedEventServiceTest, AnEndedWindowExpiresTheEventAndTheNextOpeningBeginsANewOne) {
    Remote("kintsugi_parameters", KintsugiParameters(1, 3));
    now_ = Day(4);   // Sunday: outside, stored Expired with the coming end
    SetLevel(20);
    Reload();
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::Expired);
    // The key's spelling is part of the stored format, and a renamed field would no longer find
    // existing records. The date is written month first and in whole seconds, so the fraction of
    // the last instant is lost.
    EXPECT_NE(Stored(KintsugiService::STORAGE_KEY).find(R"("KintsguEndDate":"01/07/2026 23:59:59")"), std::string::npos)
        << Stored(KintsugiService::STORAGE_KEY);
    now_ = Day(5);   // Monday: the Expired record is begun anew
    Reload();
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::InProgress);
    // One of the two levels of the first stage, which leaves a progress that can be told apart
    // from a fresh record.
    LevelsWon(1);
    now_ = Day(8);   // Thursday: the end has passed
    Reload();
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::Expired);
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 1) << "no new event outside the window";
    now_ = Day(12);   // the next Monday: a new event, the count kept
    Reload();
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::InProgress);
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 0);
}

// Only levels above the threshold count, and only with the switch at exactly 1; the event still
// shows at the threshold.
TEST_F(StagedEventServiceTest, LevelsCountAboveTheThresholdWithTheSwitchAtOne) {
    // One row gives the switch, the level, whether the event shows and the progress after one won
    // level. The same expectations hold for both services.
    struct Case {
        int isActive;
        int level;
        bool shows;
        int progress;
    };
    // A switch of 2 shows the event but counts no level, so showing and counting use different
    // conditions. At level 10, the threshold, the event shows with progress 0, and level 11 is the
    // first at which the win counts.
    for (const Case c : {Case{1, 10, true, 0}, Case{1, 11, true, 1}, Case{2, 20, true, 0}, Case{1, 9, false, 0}, Case{0, 20, false, 0}}) {
        Remote("botanic_parameters", BotanicParameters("[0,6]", c.isActive));
        Remote("kintsugi_parameters", KintsugiParameters(0, 6, c.isActive));
        // Clears what the previous row stored, so progress and status begin anew. The level is set
        // after it.
        PersistentData::DeleteDomain("Default");
        SetLevel(c.level);
        Reload();
        LevelsWon(1);
        // Going through the base class checks the rule in one place for both events.
        for (StagedEventService* service : {static_cast<StagedEventService*>(&Botanic()), static_cast<StagedEventService*>(&Kintsugi())}) {
            SCOPED_TRACE(testing::Message() << "IsActive " << c.isActive << " level " << c.level);
            EXPECT_EQ(service->IsActiveAndConditionsMet(), c.shows);
            EXPECT_EQ(service->GetCurrentLevelProgress(), c.progress);
        }
        // The level plays no part in the status: at level 9 the event is hidden, yet its record is
        // InProgress.
        EXPECT_EQ(Botanic().Status(), c.isActive == 0 ? BotanicStatus::NotActive : BotanicStatus::InProgress);
    }
}

TEST_F(StagedEventServiceTest, StagesAdvanceCompleteAndPayWhenThePopupIsSeen) {
    // Starts listening before the first level is won, as the index of each recorded line is
    // checked at the end.
    RecordedAnalytics analytics;
    SetLevel(20);
    Reload();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    // Three wins fill the first stage: the index moves to 1 and the progress starts over at 0.
    LevelsWon(3);
    EXPECT_EQ(Botanic().GetCurrentStageIndex(), 1);
    EXPECT_EQ(Botanic().GetCurrentLevelProgress(), 0);
    EXPECT_EQ(Botanic().GetBotanicState(), BotanicState::StageRewardClaiming);
    EXPECT_TRUE(Botanic().ShouldForceOpen());
    EXPECT_TRUE(Botanic().ShouldShowHolderBadge());
    LevelsWon(5);
    EXPECT_EQ(Botanic().Status(), BotanicStatus::Completed);
    // On completion the index equals the number of stages, one past the last valid one. The
    // progress stays at 5 here instead of starting over, so code that reads the current stage must
    // cope with an index of 2.
    EXPECT_EQ(Botanic().GetCurrentStageIndex(), 2);
    EXPECT_EQ(Botanic().GetCurrentLevelProgress(), 5);
    EXPECT_EQ(Botanic().CompletedBotanicCount(), 1);
    EXPECT_EQ(Botanic().GetTargetLevelProgress(), 5) << "past the last stage reads the last stage";
    // The grown plant counts toward the vases, beside any vase mended on the way.
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalKintsugiVasesCollected, 1 + Kintsugi().CompletedKintsugiCount());
    EXPECT_TRUE(Resolve<SegmentationService>().Data().WasLastKintsugiCompleted);
    LevelsWon(1);
    EXPECT_EQ(Botanic().GetCurrentLevelProgress(), 5) << "a completed event counts nothing";
    EXPECT_TRUE(changed.empty()) << "nothing paid before the popup";

    // The current index is 2, so the stage paid is index 1, reported as Stage_2 because the reason
    // counts from one. Its two hints go out and its zero coins don't.
    Botanic().OnPopupSeen();
    const int coinsBefore = Player().Get<CoinItem>();
    ASSERT_EQ(changed.size(), 1u) << "only the stage before the current one, its zero amount skipped";
    EXPECT_EQ(changed[0].Screen, "Botanic");
    EXPECT_EQ(changed[0].Item, "Hint");
    EXPECT_EQ(changed[0].Reason, ConsumableSource::BotanicReward);
    // Compares the difference and not the final value, so the check holds whatever number of hints
    // the player began with.
    EXPECT_EQ(changed[0].Final - changed[0].InitialValue, 2);
    EXPECT_EQ(changed[0].ReasonId, "Stage_2");
    EXPECT_EQ(Player().Get<HintItem>(), changed[0].Final);
    EXPECT_EQ(coinsBefore, 0) << "stage 0's coins were never granted: two advances before the popup";
    EXPECT_TRUE(visual.empty()) << "the counters move when the popup closes";
    // Sending empties the held updates: the second call below adds no further event.
    Botanic().SendPendingVisualUpdates();
    ASSERT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].Final, changed[0].Final);
    Botanic().SendPendingVisualUpdates();
    EXPECT_EQ(visual.size(), 1u);
    EXPECT_EQ(Botanic().GetBotanicState(), BotanicState::Completed);
    Botanic().OnPopupSeen();
    EXPECT_EQ(changed.size(), 1u) << "paid once";

    // Both events report to the same list. Keeping the lines that start with "botanic" makes the
    // positions below independent of the vase's reports.
    std::vector<std::string> plant;
    for (const std::string& line : analytics.seasonalEvents) {
        if (line.rfind("botanic", 0) == 0) plant.push_back(line);
    }
    const std::vector<std::string> expected{
        "botanic_progress botanic_id=-1 completed_botanic=0 stage_completed=0 stage_progress=1 stage_target=3",
        "botanic_stage_complete botanic_id=-1 stage_id=2"};
    ASSERT_EQ(plant.size(), 10u) << "eight counted levels, the completion and the claim";
    EXPECT_EQ(plant[0].substr(0, expected[0].size()), expected[0]);
    EXPECT_NE(plant[0].find(" remaining_days=6 remaining_hours=59 remaining_minutes=59"), std::string::npos)
        << "the minutes and seconds components in the hour and minute slots: " << plant[0];
    EXPECT_NE(plant[2].find("stage_completed=1 stage_progress=3 stage_target=5"), std::string::npos) << plant[2];
    EXPECT_EQ(plant[7], "botanic_completed botanic_id=-1") << "inside the stage step, before the level's report";
    EXPECT_NE(plant[8].find("completed_botanic=1 stage_completed=2 stage_progress=5 stage_target=5"), std::string::npos) << plant[8];
    EXPECT_EQ(plant[9], expected[1]);
}

// The counterpart of the test before it: with a visit between the stages, the first stage's 25
// coins are paid. The state then rests at NoAnim, and one more level gives the popup something to
// show again.
TEST_F(StagedEventServiceTest, APopupSeenAfterEachStagePaysEachStage) {
    SetLevel(20);
    Reload();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    LevelsWon(3);
    Botanic().OnPopupSeen();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].ReasonId, "Stage_1");
    EXPECT_EQ(Player().Get<CoinItem>(), 25);
    EXPECT_EQ(Botanic().GetBotanicState(), BotanicState::NoAnim);
    LevelsWon(1);
    EXPECT_EQ(Botanic().GetBotanicState(), BotanicState::Progressing);
}

// The day after the end, the level still counts but the stage stays: the event expires.
TEST_F(StagedEventServiceTest, AStageAdvanceAfterTheEndExpiresTheEvent) {
    Remote("kintsugi_parameters", KintsugiParameters(1, 3));
    SetLevel(20);
    Reload();   // Monday
    LevelsWon(1);
    // Without a reload the service still holds Monday's InProgress record, so the end has to be
    // noticed while the win is handled.
    now_ = Day(8);   // Thursday, no reload
    LevelsWon(1);
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::Expired);
    EXPECT_EQ(Kintsugi().GetCurrentStageIndex(), 0);
    // The target of 2 is met, yet the stage index stays at 0 and the progress isn't reset, as an
    // advance would have done.
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 2);
    // -1 marks that there is no running stage to count down, which callers must tell apart from 0
    // levels left.
    EXPECT_EQ(Kintsugi().GetHowManyLevelsLeftInCurrentStage(), -1);
    EXPECT_FALSE(Kintsugi().ShouldForceOpen());
}

// A one-stage event whose target is reached on the day after its end stays on its stage: the popup
// pays that stage, once, instead of looking up the stage before the first.
TEST_F(StagedEventServiceTest, TheLastStageReachedWithoutMovingOnIsPaidOnce) {
    // Monday is 0 here, so [0,2] ends on Wednesday 7. A single stage makes index 0 both the first
    // and the last.
    Remote("botanic_parameters", BotanicParameters("[0,2]", 1, R"([{"RequiredLevelProgress":2,"Rewards":[{"RewardType":3,"Amount":40}]}])"));
    SetLevel(20);
    Reload();   // Monday, the window Monday to Wednesday
    LevelsWon(1);
    now_ = Day(8);
    LevelsWon(1);
    // These two must hold before the payment means anything: the event has expired, and its reward
    // is still open to be claimed.
    ASSERT_EQ(Botanic().Status(), BotanicStatus::Expired);
    ASSERT_EQ(Botanic().GetBotanicState(), BotanicState::EventRewardClaiming);
    EXPECT_TRUE(Botanic().HasFinishedAllStages());
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    Botanic().OnPopupSeen();
    ASSERT_EQ(changed.size(), 1u);
    // Stage_1 is index 0, the current stage itself. Where a stage has advanced, the payment goes
    // to the one before the current index; here that would be -1.
    EXPECT_EQ(changed[0].ReasonId, "Stage_1");
    EXPECT_EQ(Player().Get<CoinItem>(), 40);
    // This flag in the record is what changes with the payment: the state moves from
    // EventRewardClaiming to Expired, and a second visit adds no event.
    EXPECT_TRUE(Botanic().Record().IsEventRewardClaimed);
    EXPECT_EQ(Botanic().GetBotanicState(), BotanicState::Expired);
    Botanic().OnPopupSeen();
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(StagedEventServiceTest, TheVaseCompletesAtItsLastStageAndAZeroRewardPaysNothing) {
    SetLevel(20);
    Reload();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    // Fills the first stage, whose 10 coins are paid on the visit that follows. In the event's
    // data the coins appear under the item name MainCurrency.
    LevelsWon(2);
    Kintsugi().OnPopupSeen();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Screen, "Kintsugi");
    EXPECT_EQ(changed[0].Reason, ConsumableSource::KintsugiReward);
    EXPECT_EQ(changed[0].Item, "MainCurrency");
    LevelsWon(2);
    EXPECT_EQ(Kintsugi().GetCurrentStageIndex(), 2) << "the stage count";
    EXPECT_EQ(Kintsugi().Status(), KintsugiStatus::Completed);
    EXPECT_EQ(Kintsugi().CompletedKintsugiCount(), 1);
    EXPECT_EQ(Kintsugi().GetTargetLevelProgress(), 2) << "the last stage's target, not a read past the list";
    // The state asks for a claim even though the stage pays nothing, so a visit is still needed
    // before it reads Completed.
    EXPECT_EQ(Kintsugi().GetKintsugiState(), KintsugiState::StageRewardClaiming);
    Kintsugi().OnPopupSeen();
    EXPECT_EQ(changed.size(), 1u) << "the zero amount raises nothing";
    EXPECT_EQ(Kintsugi().GetKintsugiState(), KintsugiState::Completed);
    // The plant counts toward this total too, but four wins take it no further than one level into
    // its second stage, so the single vase stands alone.
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalKintsugiVasesCollected, 1);
    // The rewards lookup throws outside 0 and 1, while GetTargetLevelProgress falls back to the
    // last stage. After completion the index is 2, so passing it straight to GetStageRewards would
    // throw.
    EXPECT_THROW(Kintsugi().GetStageRewards(2), std::out_of_range);
    EXPECT_THROW(Kintsugi().GetStageRewards(-1), std::out_of_range);
}

TEST_F(StagedEventServiceTest, VaseTargetsComeFromTheSegmentationWhenItIsOn) {
    // The key must be spelled exactly like this for the segmentation to find its value.
    Remote("segmentation_paramaters",
           R"({"IsKintsugiSegmentationActive":true,"KintsugiProgressDefault":{"Piece1":4,"Piece2":6,"Piece3":8,"Piece4":9,"Piece5":11}})");
    SetLevel(20);
    Reload();
    // Piece1 to Piece5 serve the stage indexes 0 to 4, replacing the remote targets of 2. Index 5,
    // past the last piece, gets the value of Piece1.
    EXPECT_EQ(Kintsugi().GetStageTarget(0), 4);
    EXPECT_EQ(Kintsugi().GetStageTarget(1), 6);
    EXPECT_EQ(Kintsugi().GetStageTarget(4), 11);
    EXPECT_EQ(Kintsugi().GetStageTarget(5), 4);
    EXPECT_EQ(Botanic().GetStageTarget(1), 5) << "the plant keeps its remote stages";
    // The segmentation reads its record once, at start: switched off, the next run keeps the
    // event's own targets.
    Remote("segmentation_paramaters", R"({"IsKintsugiSegmentationActive":false})");
    // A Reload would not be enough here, as it refreshes just the two events. After the restart
    // the vase is back at its remote target of 2.
    Restart();
    EXPECT_EQ(Kintsugi().GetStageTarget(1), 2);
}

// A player who never opened the popup grows the tutorial plant for the whole event; the next event
// after the popup was opened takes the week's.
TEST_F(StagedEventServiceTest, ANewPlayerGetsTheTutorialPlantForTheWholeEvent) {
    // Both windows run from Monday to Wednesday, written as [0,2] for the plant and 1 to 3 for the
    // vase. A window shorter than the week is needed so that Monday 12 opens a new event.
    Remote("botanic_parameters", BotanicParameters("[0,2]"));
    Remote("kintsugi_parameters", KintsugiParameters(1, 3));
    SetLevel(20);
    Reload();
    EXPECT_EQ(Botanic().GetCurrentVaseIndex(), -1);
    EXPECT_EQ(Kintsugi().GetCurrentVaseIndex(), -1);
    // Stands in for opening the popups: the preferences now say that the player has played before.
    App().Preferences().SetInt(BotanicService::PLAYED_BEFORE_KEY, 1);
    App().Preferences().SetInt(KintsugiService::PLAYED_BEFORE_KEY, 1);
    // Tuesday lies in the same window. The index was settled when the event began, so the changed
    // preference has no effect yet.
    now_ = Day(6);
    Reload();
    EXPECT_EQ(Botanic().GetCurrentVaseIndex(), -1) << "the same event";
    now_ = Day(12);
    Reload();
    // Taken from the same date helper as the services' week, so the test states the rule of the
    // remainder and not a number tied to this date.
    const int week = DateExtension::GetWeekOfYear(Day(12));
    EXPECT_EQ(Botanic().GetCurrentVaseIndex(), week % 3);
    EXPECT_EQ(Kintsugi().GetCurrentVaseIndex(), week % 2);
    // The override is returned as it is: 3 is past the last of the three plants and isn't wrapped
    // to 0. The destructor clears it.
    StagedEventService::OverrideVaseIndex = 3;
    EXPECT_EQ(Botanic().GetCurrentVaseIndex(), 3);
}

TEST_F(StagedEventServiceTest, TheRecordsKeepTheirNamesAndNumbersAndCarryTheirCounts) {
    SetLevel(20);
    Reload();
    Botanic().SetBotanicIntroSeen();
    LevelsWon(1);
    const std::string botanic = Stored(BotanicService::STORAGE_KEY);
    // A position of 0 means that the record's text opens with this field, so the check covers the
    // order of the fields as well as the name.
    EXPECT_EQ(botanic.find(R"({"IsIntroSeen":)"), 0u) << botanic;
    // The plant's InProgress is stored as 1, while the vase's is stored as 0, as checked below.
    // Since the numbers are what is stored, renumbering either enum would change the meaning of
    // existing records.
    for (const char* part : {R"("CompletedBotanicCount":0)", R"("BotanicEndDate":"01/11/2026 23:59:59")", R"("Status":1)",
                             R"("HolderRuntimeData":{"LastShownLevelProgress":0,"LastShownStageIndex":0})"}) {
        EXPECT_NE(botanic.find(part), std::string::npos) << part << " in " << botanic;
    }
    EXPECT_NE(Stored(KintsugiService::STORAGE_KEY).find(R"("Status":0)"), std::string::npos) << "InProgress is 0 here";

    // An unreadable record begins a new event; an unreadable end date reads as the computed one.
    PersistentData::Set(BotanicService::STORAGE_KEY, std::string("{not json"), "Default");
    Reload();
    EXPECT_EQ(Botanic().Status(), BotanicStatus::InProgress);
    EXPECT_EQ(Botanic().GetCurrentLevelProgress(), 0);
    // Just the date is unreadable here. The rest of the record stays in use, so the progress of 1
    // survives and the computed end takes the date's place.
    PersistentData::Set(KintsugiService::STORAGE_KEY, std::string(R"({"CurrentLevelProgress":1,"KintsguEndDate":"soon","Status":0})"), "Default");
    Reload();
    EXPECT_EQ(Kintsugi().GetStoredEndDate(), Kintsugi().GetEndDate());
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 1);
}

TEST_F(StagedEventServiceTest, TheIntroFlagCarriesForThePlantAndBeginsAgainForTheVase) {
    Remote("botanic_parameters", BotanicParameters("[0,2]"));
    Remote("kintsugi_parameters", KintsugiParameters(1, 3));
    SetLevel(20);
    Reload();
    Botanic().SetBotanicIntroSeen();
    Kintsugi().SetKintsugiIntroSeen();
    // Reload reads the records from storage again, so the vase's flag is written explicitly first.
    // The plant's flag comes through the same reload without a separate save here.
    Kintsugi().Save();
    EXPECT_FALSE(Kintsugi().IsFirstKintsugiUnlock());
    // The Monday after the first windows closed, so both services begin a new event.
    now_ = Day(12);
    Reload();
    EXPECT_TRUE(Botanic().IsWeeklyIntroSeen());
    // The vase keeps two separate facts: the intro of the week starts over with the new event,
    // while the first unlock stays behind the player.
    EXPECT_FALSE(Kintsugi().IsWeeklyIntroSeen());
    EXPECT_FALSE(Kintsugi().IsFirstKintsugiUnlock());
}

// Uses no fixture: the catalogues are filled by hand and need neither services nor clock.
TEST(StagedEventCatalogueTest, NamesAndTemplatesByIndex) {
    KintsugiVaseConfig vases;
    // Two extra templates outside the list: one answers for index -1, the other for an index past
    // the end.
    vases.tutorialVase = Vase("Kintsugi_Tutorial");
    vases.fallbackVase = Vase("Kintsugi_Plain");
    for (const char* name : {"Kintsugi_Heron", "Kintsugi_Wave", "Kintsugi_Moon", "Kintsugi_Reed", "Kintsugi_Ember"}) {
        vases.vaseTemplates.push_back(Vase(name));
    }
    // The name is what follows the prefix, so Kintsugi_Tutorial reads as Tutorial.
    EXPECT_EQ(vases.GetVaseName(-1), "Tutorial");
    EXPECT_EQ(vases.GetVaseName(1), "Wave");
    // Past the five entries the name is built from the index itself, so a lookup there still gives
    // text to show.
    EXPECT_EQ(vases.GetVaseName(7), "Vase 7");
    EXPECT_EQ(vases.GetVaseTemplate(-1), vases.tutorialVase);
    EXPECT_EQ(vases.GetVaseTemplate(4)->name, "Kintsugi_Ember");
    // Five entries have the indexes 0 to 4, so 5 is the first to get the fallback. Comparing the
    // pointers shows that the configured object itself comes back.
    EXPECT_EQ(vases.GetVaseTemplate(5), vases.fallbackVase);
    BotanicConfig plants;
    plants.plants.push_back(Plant("Fern"));
    // No tutorial plant was set on this catalogue, so the name for -1 doesn't depend on one being
    // there.
    EXPECT_EQ(plants.GetPlantName(-1), "Tutorial");
    EXPECT_EQ(plants.GetPlantName(0), "Fern");
    EXPECT_EQ(plants.GetPlantName(2), "Plant 2");
}

}  // namespace
}  // namespace Game::Tests
