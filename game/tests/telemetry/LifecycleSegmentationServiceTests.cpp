/*
 * Sends finished levels through the project context and checks how the lifecycle service grades
 * the player, on one scale for levels and one for the economy. A test installs a remote record
 * with Start, feeds levels with Finish, then compares the grades in memory, the saved record and
 * the log. The saved record outlives a Restart, so a loop over cases deletes it first when each
 * case needs a fresh player. The tests go from the check after level 10, through the fifteen-level
 * window, to the conditions for recording and the values the getters derive from the grades.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/LogEntry.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;

// The codes are upper case because they have to match the service's current language code, which
// is "EN" in these tests.
constexpr const char* ENGLISH_ON = R"({"isActive":true,"supported_languages":["TR","EN"]})";

// The lifecycle segmentation of an English player, switched on by the remote record unless a test
// gives another, with threshold assets of the test's own.
class LifecycleSegmentationTest : public Tests::GameFixture {
protected:
    // The segmentation service is registered without NonLazy; the tests first ask for it in Start,
    // once the remote record is in place.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
    }

    // The order matters: the record is set and the controller reset before the service is
    // resolved, so a service created here works from this record and not from an earlier case's.
    LifecycleSegmentationService& Start(const char* record = ENGLISH_ON) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("accuracy_segmentation_parameters_v2",
                                                                                              record);
        RemoteConfigController::ResetForTests();
        return Resolve<LifecycleSegmentationService>();
    }
    // Accuracy is a fraction from 0 to 1. The event goes through the project context, where
    // InstallProject registers the App events.
    void Finish(int levelIndex, float accuracy, float seconds, GameMode mode = GameMode::Game) {
        LastWordFoundEvent e;
        e.LevelIndex = levelIndex;
        e.Accuracy = accuracy;
        e.LevelDuration = seconds;
        e.GameMode = mode;
        Project().SendEvent(e, nullptr);
    }
    // The suffix follows the level number directly, so level 12 with "Regular" becomes
    // "AccuracySegmentedLevels/English/12Regular". Durations are in seconds and accuracies are
    // fractions.
    void Thresholds(int level, const char* suffix, float durP33, float durP66, float accP33, float accP66) {
        WriteContent("AccuracySegmentedLevels/English/" + std::to_string(level) + suffix,
                     "{\"duration_p33\":" + std::to_string(durP33) + ",\"duration_p66\":" + std::to_string(durP66) +
                         ",\"accuracy_p33\":" + std::to_string(accP33) + ",\"accuracy_p66\":" + std::to_string(accP66) + "}");
    }
    // The level grade comes first and the economy grade second; 0 is Easy, 1 is Mid and 2 is Hard.
    static std::pair<int, int> Grades(const LifecycleSegmentationService& s) { return {s.GetLevelDifficulty(), s.GetEconomyDifficulty()}; }
    // Reads the saved copy and not the service's own data, so a match with Grades shows that the
    // change was also written out.
    LifecycleSegmentationData Stored() {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<LifecycleSegmentationData>(
            PersistentData::Get<std::string>(LifecycleSegmentationService::STORAGE_KEY, std::string(), "Default"));
    }
    // Compares the whole message, so the expected text has to match down to its number formats and
    // punctuation.
    bool Logged(const std::string& line) {
        for (const auto& entry : CaptureLog()) {
            if (entry.Message == line) return true;
        }
        return false;
    }
};

// After level 10: struggling lowers the level grade, expert raises both, anything between moves
// nothing; a second check cannot go past Hard.
TEST_F(LifecycleSegmentationTest, TheFirstTenLevelsMoveTheGradesOnce) {
    struct Case {
        float accuracy;
        float seconds;
        std::pair<int, int> expected;
    };
    // Each case starts at Mid, Mid and sits beside a limit. Struggling needs an accuracy below
    // 0.75 and more than 35 seconds together: 0.74 at 36 lowers the level grade, while 0.75 at 36
    // or 0.74 at 35 leaves it. Expert needs more than 0.95, so 0.96 at 14 seconds raises both and
    // 0.95 does not.
    for (const Case& c : {Case{0.74f, 36.0f, {0, 1}}, Case{0.75f, 36.0f, {1, 1}}, Case{0.74f, 35.0f, {1, 1}},
                          Case{0.96f, 14.0f, {2, 2}}, Case{0.95f, 14.0f, {1, 1}}}) {
        SCOPED_TRACE(std::to_string(c.accuracy) + " " + std::to_string(c.seconds));
        // Without this the grades saved by the previous case would be loaded again and the case
        // would not start at Mid.
        PersistentData::Delete(LifecycleSegmentationService::STORAGE_KEY, "Default");
        Restart();
        auto& service = Start();
        // All ten levels share the same values, so their averages are the case's own numbers.
        for (int level = 1; level <= 10; ++level) Finish(level, c.accuracy, c.seconds);
        EXPECT_EQ(Grades(service), c.expected);
        Finish(10, c.accuracy, c.seconds);
        EXPECT_EQ(Grades(service), c.expected) << "a second check goes no further";
        EXPECT_EQ(Stored().level_difficulty, c.expected.first);
        EXPECT_EQ(Stored().economy_difficulty, c.expected.second);
    }
    // The last case ends at Mid, Mid, which is the outcome this line reports.
    EXPECT_TRUE(Logged("[LifecycleSegmentation] Phase1: Yeni level_difficulty=1 (Mid), economy_difficulty=1 (Mid)."));
}

// From level 26 the fifteen levels up to it meet the averaged thresholds; a move past a grade's
// limit spills into the other grade.
TEST_F(LifecycleSegmentationTest, TheRollingWindowMovesBothGradesWithOverflow) {
    struct Case {
        std::pair<int, int> from;
        float accuracy;
        float seconds;
        std::pair<int, int> expected;
    };
    // Levels 12 to 26 are exactly the fifteen of the window. They share one set of thresholds, so
    // the average is again 20 and 40 seconds, 0.5 and 0.8.
    for (int level = 12; level <= 26; ++level) Thresholds(level, "Regular", 20, 40, 0.5f, 0.8f);
    // The accuracy band and the duration band together choose the moves. In the first case the
    // level grade is already 2, so its +1 takes the economy from 0 to 1, and the economy's own +1
    // takes it to 2.
    for (const Case& c : {Case{{2, 0}, 0.99f, 5.0f, {2, 2}},    // High, fast: +1 spills, then +1
                          Case{{0, 0}, 0.1f, 500.0f, {0, 0}},   // Low, slow: nothing below Easy
                          Case{{1, 1}, 0.6f, 30.0f, {1, 1}},    // Mid, mid
                          Case{{1, 1}, 0.1f, 5.0f, {0, 2}},     // Low, fast: level down, economy up
                          Case{{1, 2}, 0.6f, 5.0f, {2, 2}}}) {  // Mid, fast: the economy's +1 spills
        SCOPED_TRACE(std::to_string(c.accuracy) + " " + std::to_string(c.seconds));
        PersistentData::Delete(LifecycleSegmentationService::STORAGE_KEY, "Default");
        Restart();
        auto& service = Start();
        // The starting grades are written into the running service, after Start, so they replace
        // the Mid defaults it began with.
        service.MutableDataForTests().level_difficulty = c.from.first;
        service.MutableDataForTests().economy_difficulty = c.from.second;
        // These are fourteen levels; level 26 brings the fifteenth. Level 10 is not among them, so
        // the check after the first ten levels stays out of this test.
        for (int level = 12; level <= 25; ++level) Finish(level, c.accuracy, c.seconds);
        EXPECT_EQ(Grades(service), c.from) << "no check before level 26";
        Finish(26, c.accuracy, c.seconds);
        EXPECT_EQ(Grades(service), c.expected);
        EXPECT_EQ(service.Data().lastMetrics.size(), 15u);
    }
}

// A level with only its "Hard" asset gives that asset's values; a window without any asset, or with
// a gap, moves nothing.
TEST_F(LifecycleSegmentationTest, ThresholdsComeFromTheRegularAssetElseEasyAndHard) {
    // Only one of the window's fifteen levels has an asset. The averages logged below equal its
    // values, so levels without an asset are left out and not counted as zero.
    Thresholds(26, "Hard", 10, 20, 0.4f, 0.5f);
    auto& service = Start();
    for (int level = 12; level <= 26; ++level) Finish(level, 0.6f, 15.0f);
    EXPECT_TRUE(Logged("[LifecycleSegmentation] Phase2: Thresholdlar (L12-26 ort.) \u2014 accP33=0.40, accP66=0.50, durP33=10.0s, "
                       "durP66=20.0s"));
    // From Mid, Mid, 0.6 lies above 0.50 and 15 seconds lies between 10 and 20. This pair of bands
    // raises both grades, so a high accuracy is not limited to the level grade.
    EXPECT_EQ(Grades(service), (std::pair{2, 2})) << "High accuracy, mid duration";

    Finish(40, 0.6f, 15.0f);   // levels 26..40: only 26 and 40 recorded
    // Fifteen metrics are held by now, 13 to 26 and 40, but the count is of those inside the
    // window, so a full list alone does not allow a check.
    EXPECT_TRUE(Logged("[LifecycleSegmentation] Phase2: 15 metrik yok (2<15), atlan\u0131yor."));
    EXPECT_EQ(Grades(service), (std::pair{2, 2}));
}

// The service records nothing unless the record is on for the current language; its getters still
// answer from the stored record. Only normal levels count, at most fifteen are kept.
TEST_F(LifecycleSegmentationTest, OnlyNormalLevelsOfASupportedLanguageAreRecorded) {
    // Grades 0 and 2 both differ from the Mid default, so a getter that ignored the saved record
    // would be noticed.
    LifecycleSegmentationData stored;
    stored.level_difficulty = 0;
    stored.economy_difficulty = 2;
    PersistentData::Set(LifecycleSegmentationService::STORAGE_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(stored), "Default");
    // Three ways to be off: the language is not listed, the switch is off, or the list is empty,
    // which supports no language at all.
    for (const char* record : {R"({"isActive":true,"supported_languages":["TR"]})", R"({"isActive":false,"supported_languages":["EN"]})",
                               R"({"isActive":true,"supported_languages":[]})"}) {
        SCOPED_TRACE(record);
        Restart();
        auto& service = Start(record);
        EXPECT_FALSE(service.IsActive());
        Finish(1, 1.0f, 1.0f);
        EXPECT_TRUE(service.Data().lastMetrics.empty());
        EXPECT_EQ(Grades(service), (std::pair{0, 2}));
        EXPECT_EQ(service.GetLevelSuffix(), "Easy");
        // The suffix follows the saved level grade even while the service is off, but the
        // multiplier stays at a neutral 1.0; an active service gives 0.8 for economy grade 2.
        EXPECT_EQ(service.GetEconomyMultiplier(), 1.0f);
    }
    EXPECT_TRUE(Logged("[LifecycleSegmentation] Servis aktif de\u011fil (RC veya dil desteklenmiyor), event takibi yap\u0131lm\u0131yor."));

    Restart();
    auto& service = Start();
    EXPECT_TRUE(service.IsActive());
    EXPECT_EQ(service.GetCurrentLanguageCode(), "EN");
    Finish(3, 0.5f, 10.0f, GameMode::DailyMeta);
    Finish(3, 0.5f, 10.0f, GameMode::Arena);
    EXPECT_TRUE(service.Data().lastMetrics.empty());
    // Each level lasts as many seconds as its number, so the average tells which levels were kept:
    // 3 to 17 give (3 + 17) / 2 = 10, whereas all seventeen would give 9.
    for (int level = 1; level <= 17; ++level) Finish(level, 0.5f, static_cast<float>(level));
    ASSERT_EQ(Stored().lastMetrics.size(), 15u);
    EXPECT_EQ(Stored().lastMetrics.front().levelIndex, 3);
    EXPECT_DOUBLE_EQ(service.GetRollingAverageDuration(), 10.0);
    EXPECT_DOUBLE_EQ(service.GetRollingAverageAccuracy(), 0.5);
}

// Suffixes and coin multipliers by grade; a record cut short starts at Mid and says so.
TEST_F(LifecycleSegmentationTest, GradesPickTheSuffixAndTheMultiplier) {
    PersistentData::Set(LifecycleSegmentationService::STORAGE_KEY, std::string(R"({"level_difficulty":)"), "Default");   // cut short
    auto& service = Start();
    EXPECT_EQ(Grades(service), (std::pair{1, 1}));
    bool warned = false;
    for (const auto& entry : CaptureLog()) {
        // Only the start of the message is compared, because more text may follow it; Logged would
        // demand the whole line.
        warned |= entry.Message.rfind("[LifecycleSegmentation] LoadData: Parse hatas\u0131, varsay\u0131lan (Mid) kullan\u0131l\u0131yor. ", 0) == 0;
    }
    EXPECT_TRUE(warned);
    struct Case {
        int grade;
        const char* suffix;
        float multiplier;
    };
    // Mid and Hard share the "Regular" suffix, so only Easy changes the level asset, while the
    // multiplier differs for each grade.
    for (const Case& c : {Case{0, "Easy", 1.2f}, Case{1, "Regular", 1.0f}, Case{2, "Regular", 0.8f}}) {
        service.MutableDataForTests().level_difficulty = c.grade;
        service.MutableDataForTests().economy_difficulty = c.grade;
        EXPECT_EQ(service.GetLevelSuffix(), c.suffix) << c.grade;
        EXPECT_FLOAT_EQ(service.GetEconomyMultiplier(), c.multiplier) << c.grade;
    }
    // Add takes a difference, so subtracting the current number lands on level 11 whatever the
    // inventory held before.
    Resolve<PlayerInventory>().Add<LevelNumberItem>(11 - Resolve<PlayerInventory>().Get<LevelNumberItem>(), "test");
    EXPECT_TRUE(service.ShouldUseSegmentedLevelsForCurrentLevel());
}

}  // namespace
}  // namespace Game
