/*
 * Checks the rules of the koi collection by building small in-memory states, calling the manager
 * on them and comparing the resulting pond order, points and requirements. A shared fixture wires
 * the manager to an achievement controller and a seeded random source, while small helpers build
 * collections and read points back. The manager edits the data object passed to it, so later
 * assertions in a test often depend on what earlier calls left behind. The last test needs no
 * manager: it looks up skins and reads the captured error log.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/quest/FishCollectionManager.h"
#include "game/quest/FishConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/tests/support/GameFixture.h"

namespace Game::Tests {
namespace {

// A collected koi with its points.
std::shared_ptr<FishRuntimeDatum> Koi(std::int32_t id, std::int32_t points) {
    auto fish = std::make_shared<FishRuntimeDatum>();
    fish->fishId = id;
    fish->pondPoints = points;
    fish->collectedDate = Platform::DateTime(Platform::DateTime::UnixEpochTicks + 1000);
    return fish;
}

// Both lists share the same koi objects, so points changed through one list show in the other. The
// pond order is kept as given, since the tests assert on position.
FishCollectionData Collection(const std::vector<std::pair<std::int32_t, std::int32_t>>& idsAndPoints, std::vector<std::int32_t> pond) {
    FishCollectionData data;
    for (const auto& [id, points] : idsAndPoints) {
        data.CollectedFishRuntimeData->push_back(Koi(id, points));
        data.FishRuntimeData->push_back(data.CollectedFishRuntimeData->back());
    }
    data.SelectedFishIds = std::move(pond);
    return data;
}

// Returns -1 for a koi that was not collected. No test expects that value, so a missing koi fails
// the comparison.
std::int32_t PointsOf(const FishCollectionData& data, std::int32_t id) {
    for (const auto& fish : *data.CollectedFishRuntimeData) {
        if (fish->fishId == id) return fish->pondPoints;
    }
    return -1;
}

class FishCollectionTest : public GameFixture {
protected:
    // Runs after all members are built, so the service is initialised before a test body starts.
    FishCollectionTest() { games_.Initialize(); }

    // The fixture is rebuilt for each test, so the seed restarts and draws do not depend on test
    // order.
    std::mt19937 engine_{7};
    // Keep this order: the controller holds a pointer to the service and the manager one to the
    // controller, and members are destroyed in reverse.
    GooglePlayGamesService games_;
    AchievementController achievements_{&games_};
    // The random callback treats max as exclusive, so (0, 6) yields 0 to 5; max must be greater
    // than min.
    FishCollectionManager manager_{nullptr, &achievements_,
                                   [this](std::int32_t min, std::int32_t max) { return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_); }};
};

TEST_F(FishCollectionTest, TheRequirementOfEachKoiFollowsTheListAndItsLastEntry) {
    struct Case {
        std::vector<std::int32_t> config;
        std::int32_t k;
        std::int32_t required;
    };
    for (const Case& c : {Case{{10, 20}, 0, 10}, Case{{10, 20}, 1, 20}, Case{{10, 20}, 5, 20}, Case{{}, 0, 100}, Case{{}, 3, 100}}) {
        EXPECT_EQ(FishCollectionManager::GetRequiredProgressForFish(c.k, c.config), c.required) << c.k;
    }
    // Ids follow row position and the third column must be numeric. Koi 2 lies past the two-entry
    // list, so it gets the last requirement, 20.
    FishConfig config;
    config.ParseData({{"a", "b", "10"}, {"a", "b", "20"}, {"a", "b", "30"}});
    FishCollectionData data;
    manager_.InitializeFishData(data, config, {10, 20});
    ASSERT_EQ(data.FishRuntimeData->size(), 3u);
    EXPECT_EQ((*data.FishRuntimeData)[2]->fishId, 2);
    EXPECT_EQ((*data.FishRuntimeData)[2]->requiredProgress, 20);
    EXPECT_THROW(config.ParseData({{"a", "b", "ten"}}), std::invalid_argument);
}

// The next koi takes the requirement of the number collected; collecting it moves it into the pond
// with 10 points and counts it for the achievements.
TEST_F(FishCollectionTest, TheNextKoiIsSetAndCollectedIntoThePond) {
    FishConfig config;
    config.fishes = {FishDatum(0, 0), FishDatum(0, 1)};
    FishCollectionData data;
    manager_.InitializeFishData(data, config, {10, 20});
    ASSERT_TRUE(manager_.TrySetNextFish(data, {10, 20}));
    EXPECT_EQ(data.CurrentFishRuntimeData, (*data.FishRuntimeData)[0]) << "the very catalogue object";
    EXPECT_EQ(data.GetState(), DailyQuestServiceState::NonTimedCollection);
    EXPECT_FALSE(data.HasIntroSeen);
    bool called = false;
    manager_.OnFishCollected(data, [&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(data.CollectedCount(), 1);
    EXPECT_EQ(PointsOf(data, 0), 10);
    EXPECT_EQ(*data.SelectedFishIds, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(games_.Data()->TotalKoiFishCollected, 1);
    // With one koi collected, the second catalogue entry and the second requirement are due.
    ASSERT_TRUE(manager_.TrySetNextFish(data, {10, 20}));
    EXPECT_EQ(data.CurrentFishRuntimeData->fishId, 1);
    EXPECT_EQ(data.CurrentFishRuntimeData->requiredProgress, 20);
}

// The newcomer enters with 10 points and the others lose one each, with a floor of 1. Koi 0 drops
// from 5 to 4 although it leaves the pond in the same call.
TEST_F(FishCollectionTest, ASeventhKoiPushesThePondsFirstOut) {
    auto data = Collection({{0, 5}, {1, 5}, {2, 1}, {3, 5}, {4, 2}, {5, 5}}, {0, 1, 2, 3, 4, 5});
    data.CurrentFishRuntimeData = Koi(6, 0);
    data.CurrentFishRuntimeData->collectedDate = Platform::DateTime::UnixEpoch;
    data.CurrentFishRuntimeData->isOngoing = true;
    manager_.OnFishCollected(data, {});
    EXPECT_EQ(*data.SelectedFishIds, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PointsOf(data, 6), 10);
    EXPECT_EQ(PointsOf(data, 0), 4);
    EXPECT_EQ(PointsOf(data, 2), 1) << "not below 1";
    EXPECT_EQ(PointsOf(data, 4), 1);
}

TEST_F(FishCollectionTest, ChoosingAPondKoiMovesItLastWithFifteenPoints) {
    // Koi 0 goes from 15 to the cap of 10 and then to 9, so only the new choice stays above 10.
    auto data = Collection({{0, 15}, {1, 10}, {2, 3}}, {0, 1, 2});
    manager_.UpdatePondPointsOnSelection(data, 1);
    EXPECT_EQ(*data.SelectedFishIds, (std::vector<std::int32_t>{0, 2, 1}));
    EXPECT_EQ(PointsOf(data, 1), 15);
    EXPECT_EQ(PointsOf(data, 0), 9) << "the previous choice capped at 10, less one";
    EXPECT_EQ(PointsOf(data, 2), 2);
}

// Eight collected koi: the 15-point koi always in the pond and last, the others by weight.
TEST_F(FishCollectionTest, ThePondAlwaysHoldsTheChosenKoiAndDrawsTheRestByWeight) {
    std::map<std::int32_t, int> chosen;
    for (int run = 0; run < 400; ++run) {
        // Built anew for each run, because the selection writes the pond into the data.
        auto data = Collection({{0, 1}, {1, 15}, {2, 10}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, {});
        manager_.SelectPondKois(data);
        ASSERT_EQ(data.SelectedFishIds->size(), 6u);
        ASSERT_EQ(data.SelectedFishIds->back(), 1) << "the chosen koi last (most points)";
        for (const auto id : *data.SelectedFishIds) ++chosen[id];
    }
    EXPECT_EQ(chosen[1], 400);
    // Five places remain for seven koi. Drawn by weight without replacement, koi 2 misses all five
    // with chance 6/16 × 5/15 × 4/14 × 3/13 × 2/12, about 0.0014, or roughly half a miss in 400
    // runs.
    EXPECT_GT(chosen[2], 390) << "the 10-point koi is ten times as likely as a 1-point one";
    for (int id : {0, 3, 4, 5, 6, 7}) EXPECT_LT(chosen[id], 400) << id;

    auto few = Collection({{0, 10}, {1, 1}, {2, 5}}, {});
    manager_.SelectPondKois(few);
    EXPECT_EQ(*few.SelectedFishIds, (std::vector<std::int32_t>{1, 2, 0})) << "six or fewer: all, lowest points first";
}

TEST_F(FishCollectionTest, RotationTakesACandidateAndNeverTheChosenKoi) {
    // Koi 6 is free to enter, but all six in the pond have 15 points, so none may leave and the
    // pair is -1, -1.
    auto full = Collection({{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 1}}, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(manager_.RotatePondKoi(full), (std::pair<std::int32_t, std::int32_t>{-1, -1}));
    EXPECT_EQ(full.SelectedFishIds->size(), 6u);

    auto pond = Collection({{0, 15}, {1, 5}, {2, 1}}, {0, 1});
    // The pair holds the id that leaves, then the id that enters.
    EXPECT_EQ(manager_.RotatePondKoi(pond), (std::pair<std::int32_t, std::int32_t>{1, 2})) << "the first koi not chosen leaves";
    EXPECT_EQ(*pond.SelectedFishIds, (std::vector<std::int32_t>{0, 2}));
    // Works on the pond {0, 2} left by the previous call. Naming a koi overrides the protection of
    // its 15 points, and koi 1 is the only one outside.
    EXPECT_EQ(manager_.RotatePondKoi(pond, 0), (std::pair<std::int32_t, std::int32_t>{0, 1}));
    EXPECT_EQ(manager_.RotatePondKoi(pond, 9), (std::pair<std::int32_t, std::int32_t>{-1, -1})) << "not in the pond";
}

// The result is 0 when the placement completes the pair, 2 when it breaks one, and 1 otherwise, as
// when yang arrives without yin.
TEST_F(FishCollectionTest, TheYinYangPairIsReportedOnReplacement) {
    struct Case {
        std::vector<std::int32_t> pond;
        std::int32_t index;
        std::int32_t selected;
        std::int32_t result;
    };
    for (const Case& c : {Case{{2, 5, 7}, 1, FishConfig::YIN_KOI_FISH_ID, 0},   // yin joins yang
                          Case{{1, 2, 7}, 0, 9, 2},                             // yin replaced, yang stays
                          Case{{5, 7}, 0, 9, 1},
                          Case{{5, 7}, 1, FishConfig::YANG_KOI_FISH_ID, 1}}) {
        auto data = Collection({}, c.pond);
        EXPECT_EQ(manager_.SetFishSelection(data, c.index, c.selected), c.result) << c.selected;
        EXPECT_EQ((*data.SelectedFishIds)[static_cast<std::size_t>(c.index)], c.selected);
    }
}

TEST_F(FishCollectionTest, AKoiMissingFromTheSkinMapGetsTheFallbackAndAnError) {
    FishSkeletonConfig skins;
    skins.fishSkeletonDictionary = {{"Fish1", "koi_white"}};
    skins.fallbackFishSkeleton = "koi_plain";
    EXPECT_EQ(skins.GetSkeletonName(FishType::Fish1), "koi_white");
    // Drops earlier lines so that the count below covers the fallback lookup alone.
    ClearLog();
    EXPECT_EQ(skins.GetSkeletonName(FishType::Fish27), "koi_plain");
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No icon found with type: Fish27 in the dictionary."), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Game::Tests
