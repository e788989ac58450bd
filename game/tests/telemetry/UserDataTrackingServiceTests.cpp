#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HighestLevelCompletedInSingleSessionNumberItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/telemetry/UserDataTrackingService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

// The lifetime statistics: the cumulative accuracy over every level end, the normal levels of one
// run and the record of the most levels completed in one run.
namespace Game {
namespace {

class UserDataTrackingTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<UserDataTrackingService>().FromNew().NonLazy();
    }
    UserDataTrackingService& Tracking() { return Resolve<UserDataTrackingService>(); }
    // A level end; a normal one first moves the level counter on, as the game logic does.
    void End(float accuracy, GameMode mode = GameMode::Game) {
        auto& inventory = Resolve<PlayerInventory>();
        if (mode == GameMode::Game) inventory.Add<LevelNumberItem>(1, "test");
        LastWordFoundEvent end;
        end.Accuracy = accuracy;
        end.GameMode = mode;
        Project().SendEvent(end, nullptr);
    }
    float Stored() { return App().Preferences().GetFloat(UserDataTrackingService::CUMULATIVE_ACCURACY_KEY, -1.0f); }
};

TEST_F(UserDataTrackingTest, TheCumulativeAccuracyIsTheMeanOfEveryLevelEnd) {
    Project();
    End(1.0f);
    End(0.5f);
    EXPECT_FLOAT_EQ(Tracking().CumulativeAccuracy(), 0.75f);
    EXPECT_FLOAT_EQ(Stored(), 0.75f);
    // A daily end moves the mean with n unchanged (2) and leaves the run's count.
    End(0.25f, GameMode::DailyMeta);
    EXPECT_FLOAT_EQ(Tracking().CumulativeAccuracy(), (0.25f + 0.75f) / 2.0f);
    EXPECT_EQ(Tracking().CompletedLevelCountInCurrentSession(), 2);
}

TEST_F(UserDataTrackingTest, ADailyEndBeforeTheFirstLevelStoresNoNaN) {
    Project();
    End(0.5f, GameMode::DailyMeta);
    EXPECT_FALSE(std::isnan(Tracking().CumulativeAccuracy()));
    EXPECT_FLOAT_EQ(Tracking().CumulativeAccuracy(), 0.0f);
    EXPECT_FLOAT_EQ(Stored(), -1.0f);
}

TEST_F(UserDataTrackingTest, TheSingleRunRecordRisesOnlyAboveItself) {
    Project();
    for (int i = 0; i < 3; ++i) End(1.0f);
    EXPECT_EQ(Tracking().CompletedLevelCountInCurrentSession(), 3);
    EXPECT_EQ(Tracking().HighestLevelCompletedInSingleSession(), 3);
    // A later run of two levels leaves the record.
    Restart();
    for (int i = 0; i < 2; ++i) End(1.0f);
    EXPECT_EQ(Tracking().CompletedLevelCountInCurrentSession(), 2);
    EXPECT_EQ(Tracking().HighestLevelCompletedInSingleSession(), 3);
}

}  // namespace
}  // namespace Game
