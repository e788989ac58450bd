/*
 * Moves the game clock across week boundaries and checks which tier the segmentation service
 * settles on and which targets that tier gives. The service keeps the tier, the start of the week
 * and a completion flag in one saved record. A test calls Start first, so that the record is
 * stamped with the current week, then moves the clock, reports a completion if it needs one, and
 * asks for a check. A check changes the tier only once a new week has begun.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

// The weekly tier shared by the vase-repair and plant-growing events, on the fixture's clock
// (Monday 2026-01-05), with a tier config for each tier.
namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;

// The tens digit tells the tier and the units digit the piece, so 24 can only be the fifth piece
// of TopMid. Low has no block here, and the missed-weeks test depends on that.
constexpr const char* TIERED = R"({"IsKintsugiSegmentationActive":true,
    "KintsugiProgressTop":{"Piece1":10,"Piece2":11,"Piece3":12,"Piece4":13,"Piece5":14},
    "KintsugiProgressTopMid":{"Piece1":20,"Piece2":21,"Piece3":22,"Piece4":23,"Piece5":24},
    "KintsugiProgressDefault":{"Piece1":30,"Piece2":31,"Piece3":32,"Piece4":33,"Piece5":34},
    "KintsugiProgressLowMid":{"Piece1":40,"Piece2":41,"Piece3":42,"Piece4":43,"Piece5":44}})";

class SegmentationServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override { context.Register<SegmentationService>().FromNew(); }
    // The record has to be in place and the controller reset before the service is resolved, so
    // that it works from this test's switch and targets.
    SegmentationService& Start(const char* record = TIERED) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("segmentation_paramaters", record);
        RemoteConfigController::ResetForTests();
        return Resolve<SegmentationService>();
    }
    // The game clock moved on by whole days.
    static void Days(int days) { DateExtension::TimeTravel(days, 0, 0, 0); }
};

// The step functions are static and need no service, record or clock. Top has no step up and Low
// no step down, so each returns itself there.
TEST_F(SegmentationServiceTest, TheTablesMoveOneStepAndStopAtTheEnds) {
    using T = SegmentTier;
    const struct {
        T from, up, down;
    } rows[] = {{T::Top, T::Top, T::TopMid},
                {T::TopMid, T::Top, T::Default},
                {T::Default, T::TopMid, T::LowMid},
                {T::LowMid, T::Default, T::Low},
                {T::Low, T::LowMid, T::Low}};
    for (const auto& row : rows) {
        SCOPED_TRACE(SegmentTierName(row.from));
        EXPECT_EQ(SegmentationService::GetNextSegmentUp(row.from), row.up);
        EXPECT_EQ(SegmentationService::GetNextSegmentDown(row.from), row.down);
    }
}

TEST_F(SegmentationServiceTest, ACompletionOnSundayMovesUpOnMondayAndNotTheSameSunday) {
    auto& tiers = Start();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Default);
    EXPECT_EQ(tiers.Data().KintsugiWeekStartDate, SegmentationService::CurrentWeekStart());
    // Six days after Monday the 5th is Sunday the 11th, still in the week stamped by Start, so the
    // check below leaves both the tier and the completion flag alone.
    Days(6);  // Sunday
    tiers.OnKintsugiEventCompleted();
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Default);
    EXPECT_TRUE(tiers.Data().WasLastKintsugiCompleted);
    Days(1);  // Monday
    // The week has changed and the flag is set, so Default moves up to TopMid. The check also
    // clears the flag, so one completion cannot raise the tier again a week later.
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::TopMid);
    EXPECT_FALSE(tiers.Data().WasLastKintsugiCompleted);
    // The tier's targets: stage 0 and any stage past the last take the first piece.
    EXPECT_EQ(tiers.GetKintsugiStageProgress(0), 20);
    EXPECT_EQ(tiers.GetKintsugiStageProgress(7), 20);
    // Stages count from 0, so stage 4 is the fifth and last piece.
    EXPECT_EQ(tiers.GetKintsugiStageProgress(4), 24);
    // The sum of the five TopMid pieces: 20 + 21 + 22 + 23 + 24.
    EXPECT_EQ(tiers.GetKintsugiTotalProgress(), 110);
}

TEST_F(SegmentationServiceTest, MissedWeeksLowerTheTierByOneStepPerEvaluation) {
    auto& tiers = Start();
    Days(14);  // two missed weeks
    // One check after two missed weeks takes one step, from Default to LowMid; a step for each
    // week would already have reached Low.
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::LowMid);
    EXPECT_EQ(tiers.GetKintsugiStageProgress(1), 41);
    Days(7);
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Low);
    // Low has no config: the event keeps its own targets.
    EXPECT_FALSE(tiers.FindKintsugiStageProgress(1).has_value());
    // A further missed week at the lowest tier changes nothing.
    Days(7);
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Low);
}

TEST_F(SegmentationServiceTest, SwitchedOffNothingIsEvaluatedAndTheDefaultTargetsHold) {
    auto& tiers = Start(R"({"IsKintsugiSegmentationActive":false,
        "KintsugiProgressDefault":{"Piece1":30,"Piece2":31,"Piece3":32,"Piece4":33,"Piece5":34}})");
    EXPECT_FALSE(tiers.IsKintsugiSegmentationActive());
    // With the switch on, a week without a completion would lower the tier to LowMid at this
    // check.
    Days(7);
    tiers.CheckKintsugiSegment();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Default);
    EXPECT_EQ(tiers.GetKintsugiStageProgress(2), 32);
}

TEST_F(SegmentationServiceTest, OldAndDamagedRecordsAreRepaired) {
    // Saved before the koi fields: the evaluated koi id becomes -1 and the record is saved again.
    PersistentData::Set(SegmentationService::SEGMENTATION_DATA_KEY, std::string(R"({"KintsugiSegment":0})"),
                        SegmentationService::STORAGE_DOMAIN);
    auto& tiers = Start();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Top);
    EXPECT_EQ(tiers.Data().LastEvaluatedTimedKoiFishId, -1);
    // Looks at the raw saved text, because the data in memory alone would not show that the
    // repaired record was written back.
    EXPECT_NE(PersistentData::Get<std::string>(SegmentationService::SEGMENTATION_DATA_KEY, std::string(),
                                               SegmentationService::STORAGE_DOMAIN)
                  .find("\"LastEvaluatedTimedKoiFishId\":-1"),
              std::string::npos);
    // An unreadable record starts afresh.
    PersistentData::Set(SegmentationService::SEGMENTATION_DATA_KEY, std::string("[1, 2, 3]"), SegmentationService::STORAGE_DOMAIN);
    // Loads again in the running service, which held Top until now, so the Default below comes
    // from the fresh record. The text is valid JSON, but an array and not an object.
    tiers.LoadData();
    EXPECT_EQ(tiers.GetKintsugiSegment(), SegmentTier::Default);
    // The fresh record is stamped with the current week, as on a first start.
    EXPECT_EQ(tiers.Data().KintsugiWeekStartDate, SegmentationService::CurrentWeekStart());
}

}  // namespace
}  // namespace Game
