#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/quest/DailyQuestData.h"

namespace Game {

class AchievementController;
class AnalyticsEventDispatcher;
struct FishConfig;
struct FishDatum;

// A whole number in [minInclusive, maxExclusive): the pond's draws take one of these.
using RandomRange = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

// The rules of the koi record: building the catalogue, choosing the next koi and its token
// requirement, collecting a koi, the seen flags, and the pond of at most six collected koi, chosen by
// pond points (15 the player's last choice, never rotated out; 10 just collected; 5 in the pond when
// points came; 1 the floor; 0 never set). A koi's weight in a draw is its points, 1 below 2.
class FishCollectionManager {
public:
    static constexpr std::int32_t SELECTED_POINTS = 15;
    static constexpr std::int32_t COLLECTED_POINTS = 10;
    static constexpr std::int32_t MIGRATED_POND_POINTS = 5;
    static constexpr std::int32_t FLOOR_POINTS = 1;
    static constexpr std::int32_t DEFAULT_REQUIRED_PROGRESS = 100;

    FishCollectionManager(AnalyticsEventDispatcher* analyticsEventDispatcher, AchievementController* achievementController,
                          RandomRange random);

    void InitializeFishData(FishCollectionData& fishData, const FishConfig& fishConfig,
                            const std::vector<std::int32_t>& requiredProgressConfig) const;
    // Moves the current koi into the collection (collected today, pond points) and calls back.
    void OnFishCollected(FishCollectionData& fishData, const std::function<void()>& onCollectionCallback) const;
    // Sets the first catalogue koi neither collected nor ongoing as the current koi; false when none.
    bool TrySetNextFish(FishCollectionData& fishData, const std::vector<std::int32_t>& requiredProgressConfig) const;
    // Gives the ongoing current koi the requirement of its position; true when that changed it.
    bool MigrateRequiredProgress(FishCollectionData& fishData, const std::vector<std::int32_t>& requiredProgressConfig) const;

    bool HasUnseenKoi(const FishCollectionData& fishData) const;
    void MarkAllKoiAsSeen(FishCollectionData& fishData) const;
    // Puts the koi into the pond at the index; 0 when the yin-yang pair is in the pond now, 2 when a
    // pair was broken, else 1.
    std::int32_t SetFishSelection(FishCollectionData& fishData, std::int32_t replacedFishIndex, std::int32_t selectedFishId) const;
    void UpdatePondPointsOnClaim(FishCollectionData& fishData, std::int32_t claimedFishId) const;
    void UpdatePondPointsOnSelection(FishCollectionData& fishData, std::int32_t selectedFishId) const;
    void SelectPondKois(FishCollectionData& fishData) const;
    void MigratePondPoints(FishCollectionData& fishData) const;
    // (leaving id, entering id), (-1, -1) when no koi can rotate.
    std::pair<std::int32_t, std::int32_t> RotatePondKoi(FishCollectionData& fishData) const;
    std::pair<std::int32_t, std::int32_t> RotatePondKoi(FishCollectionData& fishData, std::int32_t exitingFishId) const;

    // The requirement of the k-th koi: the list's entry k, its last entry beyond, 100 without a list.
    static std::int32_t GetRequiredProgressForFish(std::int32_t fishId, const std::vector<std::int32_t>& config);
    static std::shared_ptr<FishRuntimeDatum> GetRuntimeData(const FishDatum& datum, std::int32_t requiredProgress);
    static std::int32_t Weight(const FishRuntimeDatum& fish) { return fish.pondPoints < 2 ? 1 : fish.pondPoints; }

private:
    // The first koi, in list order, at which the running sum of weights exceeds a draw in [0, sum).
    std::shared_ptr<FishRuntimeDatum> WeightedDraw(const FishList& candidates) const;
    std::shared_ptr<FishRuntimeDatum> CollectedById(const FishCollectionData& fishData, std::int32_t fishId) const;
    FishList Candidates(const FishCollectionData& fishData) const;

    AnalyticsEventDispatcher* _analyticsEventDispatcher;
    AchievementController* _achievementController;
    RandomRange _random;
};

}  // namespace Game
