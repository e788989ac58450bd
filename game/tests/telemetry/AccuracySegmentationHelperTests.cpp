/*
 * Drives the accuracy helper through level ends and checks the segment in three places: the
 * inventory item, the remote facade and the events sent. Start prepares the remote records, the
 * level count and the stored segment, and only then resolves the helper. End then plays one level
 * end, and the tests read the result through Item, Pref and Segmented. The notes in the tests call
 * the completed level count n; a measurement is decided once n - 1 reaches the level of its
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AccuracySegmentationItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/AccuracySegmentationHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/tests/support/RecordedCalls.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The accuracy segment: a new player measured over `level` levels against `threshold`, an accurate
// one further up to `endLevel`, the segment kept in the inventory and handed to the remote facade.
namespace Game {
namespace {

using Remote = Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;

class AccuracySegmentationTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew().NonLazy();
        // Left lazy, unlike the inventory and the dispatcher: the helper is first built when Start
        // resolves it, and by then the records and the player's state are in place.
        context.Register<AccuracySegmentationHelper>().FromNew();
    }
    // The facade's segment is static and outlives the fixture, so it is put back for the next
    // test.
    ~AccuracySegmentationTest() override { RemoteConfigController::SetUserAccuracy(AccuracySegmentation::None); }

    // The records, then the helper's start with the player at `levels` completed levels and the
    // stored segment `stored`.
    AccuracySegmentationHelper& Start(int levels = 0, AccuracySegmentation stored = AccuracySegmentation::None,
                                      const char* first = R"({"isActive":1,"level":10,"threshold":0.5})",
                                      const char* second = R"({"endLevel":14,"threshold":0.9})") {
        // A null record is only skipped, not removed; a test that needs it absent has to clear the
        // earlier ones first.
        if (first != nullptr) Remote::SetLastFetchedForTests("accuracy_segmentation_parameters", first);
        if (second != nullptr) Remote::SetLastFetchedForTests("superaccurate_user_parameter", second);
        RemoteConfigController::ResetForTests();
        auto& player = Resolve<PlayerInventory>();
        // Add changes a count by an amount, so both items are reset first to end at exactly the
        // given values.
        player.Reset<LevelNumberItem>("test");
        player.Reset<AccuracySegmentationItem>("test");
        player.Add<LevelNumberItem>(levels, "test");
        if (stored != AccuracySegmentation::None) player.Add<AccuracySegmentationItem>(static_cast<int>(stored), "test");
        return Resolve<AccuracySegmentationHelper>();
    }
    // A level end; a normal one first moves the level counter on, as the game logic does.
    void End(float accuracy, GameMode mode = GameMode::Game) {
        // The counter moves before the event goes out, so the helper already counts the level that
        // has just ended: the first normal end after Start() is seen with n 1. Other modes leave n
        // as it was.
        if (mode == GameMode::Game) Resolve<PlayerInventory>().Add<LevelNumberItem>(1, "test");
        LastWordFoundEvent end;
        end.Accuracy = accuracy;
        end.GameMode = mode;
        Project().SendEvent(end, nullptr);
    }
    AccuracySegmentation Item() { return static_cast<AccuracySegmentation>(Resolve<PlayerInventory>().Get<AccuracySegmentationItem>()); }
    std::vector<std::string> Segmented() {
        auto lines = Tests::SentAnalyticsLines("accuracy_segmented");
        // Clears every recorded event, not only the segment ones, so the next call returns just
        // what came later.
        Tests::ClearSentAnalytics();
        return lines;
    }
    // The default of -1 cannot be a mean of the accuracies used here, so it shows that nothing was
    // stored.
    float Pref(const char* key) { return App().Preferences().GetFloat(key, -1.0f); }

    Platform::Tests::RecordedCalls recorded_;
};

TEST_F(AccuracySegmentationTest, TheStartSortsANewPlayerAndAReturningOne) {
    struct Case {
        int levels;
        AccuracySegmentation stored;
        AccuracySegmentation expected;
        bool follows;
    };
    // Without a stored segment, only a player at 0 levels is measured; one already at 5 is marked
    // as never to be calculated. An Accurate player is followed as long as the second measurement
    // can still end, and an Inaccurate one is not followed at all.
    for (const Case& c : {Case{0, AccuracySegmentation::None, AccuracySegmentation::NotYetDetermined, true},
                          Case{5, AccuracySegmentation::None, AccuracySegmentation::WillNotBeCalculated, false},
                          Case{12, AccuracySegmentation::Accurate, AccuracySegmentation::Accurate, true},
                          // endLevel 14 already below n 15: not followed again, stays Accurate.
                          Case{15, AccuracySegmentation::Accurate, AccuracySegmentation::Accurate, false},
                          Case{3, AccuracySegmentation::Inaccurate, AccuracySegmentation::Inaccurate, false}}) {
        SCOPED_TRACE(std::to_string(c.levels) + " " + std::to_string(static_cast<int>(c.stored)));
        auto& helper = Start(c.levels, c.stored);
        EXPECT_EQ(Item(), c.expected);
        EXPECT_EQ(RemoteConfigController::UserAccuracy(), c.expected);
        EXPECT_EQ(helper.IsSubscribed(), c.follows);
        // Each case needs a fresh helper, since the sorting happens when it starts. The reference
        // taken above must not be used after this.
        Restart();
    }
}

TEST_F(AccuracySegmentationTest, TheFirstMeasurementDecidesAtTheLevelAfterItsCountAndAMeanAtTheThresholdIsAccurate) {
    Start();
    for (int i = 0; i < 10; ++i) End(0.5f);
    EXPECT_EQ(Item(), AccuracySegmentation::NotYetDetermined);  // n 10: n - 1 below level 10
    EXPECT_TRUE(Segmented().empty());
    // n - 1 is now 10, the record's level, and that is also the level reported. The mean stays
    // (0.5 * 10 + 0.5) / 11 = 0.5, equal to the threshold, which is enough.
    End(0.5f);                                                   // n 11
    EXPECT_EQ(Item(), AccuracySegmentation::Accurate);
    EXPECT_EQ(RemoteConfigController::UserAccuracy(), AccuracySegmentation::Accurate);
    EXPECT_EQ(Segmented(), (std::vector<std::string>{"accuracy_segmented level=10 segmentation=Accurate"}));
    EXPECT_FLOAT_EQ(Pref(AccuracySegmentationHelper::ACCURACY_SEGMENTATION_KEY), 0.5f);
}

TEST_F(AccuracySegmentationTest, ALowMeanIsInaccurateForGood) {
    Start();
    for (int i = 0; i < 11; ++i) End(0.25f);
    EXPECT_EQ(Item(), AccuracySegmentation::Inaccurate);
    // Drops the report of the decision itself, so that the check at the end sees only what the
    // five perfect levels send.
    Segmented();
    for (int i = 0; i < 5; ++i) End(1.0f);
    EXPECT_EQ(Item(), AccuracySegmentation::Inaccurate);
    EXPECT_TRUE(Segmented().empty());
}

TEST_F(AccuracySegmentationTest, TheSecondMeasurementReportsAccurateThenPromotes) {
    Start(11, AccuracySegmentation::Accurate);
    End(1.0f);  // n 12, k 2: mean2 = 1/3
    EXPECT_NEAR(Pref(AccuracySegmentationHelper::SECOND_ACCURACY_SEGMENTATION_KEY), 1.0f / 3.0f, 1e-5f);
    End(1.0f);
    End(1.0f);
    // At n 14, n - 1 is 13 and still below endLevel 14, so nothing is decided yet.
    EXPECT_TRUE(Segmented().empty());
    // n 15: n - 1 reaches endLevel 14. The zero samples of k keep the mean below 1.
    Remote::SetLastFetchedForTests("superaccurate_user_parameter", R"({"endLevel":14,"threshold":0.5})");
    // The helper is already running with the threshold of 0.9, so it has to fetch again to take up
    // the lower one before the deciding level.
    RemoteConfigController::ResetForTests();
    Resolve<AccuracySegmentationHelper>().FetchRC();
    End(1.0f);
    // The report carries the segment held up to now; the promotion shows in the item and the
    // facade only.
    EXPECT_EQ(Segmented(), (std::vector<std::string>{"accuracy_segmented level=14 segmentation=Accurate"}));
    EXPECT_EQ(Item(), AccuracySegmentation::SuperAccurate);
    EXPECT_EQ(RemoteConfigController::UserAccuracy(), AccuracySegmentation::SuperAccurate);
    EXPECT_FALSE(Resolve<AccuracySegmentationHelper>().IsSubscribed());
    End(1.0f);
    EXPECT_TRUE(Segmented().empty());
}

// The running mean weighs the old value with n - 1 and divides by n, so an end that leaves n at 0
// has nothing to divide by.
TEST_F(AccuracySegmentationTest, ADailyEndFeedsTheMeanWithNUnchangedAndNeverDividesByZero) {
    Start();
    End(0.8f, GameMode::DailyMeta);  // n 0: skipped, no NaN
    EXPECT_FLOAT_EQ(Pref(AccuracySegmentationHelper::ACCURACY_SEGMENTATION_KEY), -1.0f);
    End(1.0f);                       // n 1: 1.0
    End(0.5f, GameMode::DailyMeta);  // n 1 still: (1.0 * 0 + 0.5) / 1
    const float mean = Pref(AccuracySegmentationHelper::ACCURACY_SEGMENTATION_KEY);
    EXPECT_FALSE(std::isnan(mean));
    EXPECT_NEAR(mean, 0.5f, 1e-5f);
}

TEST_F(AccuracySegmentationTest, SwitchedOffOrWithoutItsRecordsTheFeatureLeavesTheSegmentAlone) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{"off", R"({"isActive":0,"level":10,"threshold":0.6})", R"({"endLevel":14,"threshold":0.9})"},
                          Case{"no first record", nullptr, R"({"endLevel":14,"threshold":0.9})"},
                          Case{"no second record", R"({"isActive":1,"level":10,"threshold":0.5})", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Removes the records of the case before, which Start would otherwise leave in place where
        // it is given null.
        Remote::ResetForTests();
        Remote::SetDefaultsForTests("");  // the packaged defaults hold neither record
        auto& helper = Start(0, AccuracySegmentation::None, c.first, c.second);
        // With both records present and active, a player at 0 levels would become
        // NotYetDetermined; None shows that the start did not touch the item.
        EXPECT_EQ(Item(), AccuracySegmentation::None);
        EXPECT_EQ(RemoteConfigController::UserAccuracy(), AccuracySegmentation::None);
        EXPECT_FALSE(helper.IsSubscribed());
        Restart();
    }
}

}  // namespace
}  // namespace Game
