#include "game/quest/FishCollectionManager.h"

#include <algorithm>

#include "game/profile/achievements/AchievementController.h"
#include "game/quest/FishConfig.h"
#include "game/shell/time/DateExtension.h"

namespace Game {
namespace {

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::int32_t>& PondOf(FishCollectionData& fishData) {
    if (!fishData.SelectedFishIds.has_value()) fishData.SelectedFishIds.emplace();
    return *fishData.SelectedFishIds;
}

}  // namespace

FishCollectionManager::FishCollectionManager(AnalyticsEventDispatcher* analyticsEventDispatcher,
                                             AchievementController* achievementController, RandomRange random)
    : _analyticsEventDispatcher(analyticsEventDispatcher), _achievementController(achievementController), _random(std::move(random)) {}

std::int32_t FishCollectionManager::GetRequiredProgressForFish(std::int32_t fishId, const std::vector<std::int32_t>& config) {
    if (config.empty()) return DEFAULT_REQUIRED_PROGRESS;
    const auto last = static_cast<std::int32_t>(config.size()) - 1;
    return config[static_cast<std::size_t>(std::clamp(fishId, 0, last))];
}

std::shared_ptr<FishRuntimeDatum> FishCollectionManager::GetRuntimeData(const FishDatum& datum, std::int32_t requiredProgress) {
    auto fish = std::make_shared<FishRuntimeDatum>();
    fish->fishId = datum.FishId;
    fish->requiredProgress = requiredProgress;
    return fish;
}

void FishCollectionManager::InitializeFishData(FishCollectionData& fishData, const FishConfig& fishConfig,
                                               const std::vector<std::int32_t>& requiredProgressConfig) const {
    if (!fishData.FishRuntimeData.has_value()) fishData.FishRuntimeData.emplace();
    for (std::int32_t k = 0; k < fishConfig.FishCount(); ++k) {
        fishData.FishRuntimeData->push_back(GetRuntimeData(fishConfig.GetFishDatum(k), GetRequiredProgressForFish(k, requiredProgressConfig)));
    }
}

void FishCollectionManager::OnFishCollected(FishCollectionData& fishData, const std::function<void()>& onCollectionCallback) const {
    auto current = fishData.CurrentFishRuntimeData;
    if (current != nullptr) {
        if (!fishData.CollectedFishRuntimeData.has_value()) fishData.CollectedFishRuntimeData.emplace();
        fishData.CollectedFishRuntimeData->push_back(current);
        fishData.HasIntroSeen = true;
        UpdatePondPointsOnClaim(fishData, current->fishId);
        current->collectedDate = DateExtension::Today();
        current->isOngoing = false;
        if (_achievementController != nullptr) _achievementController->TrackKoiFishCollection();
    }
    if (onCollectionCallback) onCollectionCallback();
}

bool FishCollectionManager::TrySetNextFish(FishCollectionData& fishData, const std::vector<std::int32_t>& requiredProgressConfig) const {
    if (!fishData.FishRuntimeData.has_value()) return false;
    std::vector<std::int32_t> collected;
    if (fishData.CollectedFishRuntimeData.has_value()) {
        for (const auto& fish : *fishData.CollectedFishRuntimeData) {
            if (fish != nullptr) collected.push_back(fish->fishId);
        }
    }
    for (const auto& fish : *fishData.FishRuntimeData) {
        if (fish == nullptr || Contains(collected, fish->fishId) || fish->isOngoing) continue;
        // A koi redeemed before it became current keeps its full bar under its new requirement.
        const bool redeemed = fish->requiredProgress > 0 && fish->currentProgress >= fish->requiredProgress;
        fish->requiredProgress = GetRequiredProgressForFish(fishData.CollectedCount(), requiredProgressConfig);
        fish->currentProgress = redeemed ? fish->requiredProgress : 0;
        fish->observedProgress = 0;
        fish->isOngoing = true;
        fish->isExpired = false;
        fishData.CurrentFishRuntimeData = fish;
        fishData.HasIntroSeen = false;
        fishData.SetState(DailyQuestServiceState::NonTimedCollection);
        return true;
    }
    return false;
}

bool FishCollectionManager::MigrateRequiredProgress(FishCollectionData& fishData, const std::vector<std::int32_t>& requiredProgressConfig) const {
    if (requiredProgressConfig.empty() || !fishData.HasOngoingCurrent()) return false;
    const std::int32_t required = GetRequiredProgressForFish(fishData.CollectedCount(), requiredProgressConfig);
    if (required == fishData.CurrentFishRuntimeData->requiredProgress) return false;
    fishData.CurrentFishRuntimeData->requiredProgress = required;
    return true;
}

bool FishCollectionManager::HasUnseenKoi(const FishCollectionData& fishData) const {
    if (!fishData.CollectedFishRuntimeData.has_value()) return false;
    return std::any_of(fishData.CollectedFishRuntimeData->begin(), fishData.CollectedFishRuntimeData->end(),
                       [](const auto& fish) { return fish != nullptr && !fish->isSeen; });
}

void FishCollectionManager::MarkAllKoiAsSeen(FishCollectionData& fishData) const {
    if (!fishData.CollectedFishRuntimeData.has_value()) return;
    for (auto& fish : *fishData.CollectedFishRuntimeData) {
        if (fish != nullptr) fish->isSeen = true;
    }
}

std::int32_t FishCollectionManager::SetFishSelection(FishCollectionData& fishData, std::int32_t replacedFishIndex,
                                                     std::int32_t selectedFishId) const {
    auto& pond = PondOf(fishData);
    const std::int32_t index = std::clamp(replacedFishIndex, 0, DailyQuestConstants::MAX_ACTIVE_FISH_COUNT - 1);
    if (index >= static_cast<std::int32_t>(pond.size())) return 1;
    const std::int32_t replaced = pond[static_cast<std::size_t>(index)];
    const bool broke = (replaced == FishConfig::YIN_KOI_FISH_ID && Contains(pond, FishConfig::YANG_KOI_FISH_ID)) ||
                       (replaced == FishConfig::YANG_KOI_FISH_ID && Contains(pond, FishConfig::YIN_KOI_FISH_ID));
    const std::int32_t result = broke ? 2 : 1;
    pond[static_cast<std::size_t>(index)] = selectedFishId;
    if (selectedFishId == FishConfig::YIN_KOI_FISH_ID) return Contains(pond, FishConfig::YANG_KOI_FISH_ID) ? 0 : result;
    if (selectedFishId == FishConfig::YANG_KOI_FISH_ID) return Contains(pond, FishConfig::YIN_KOI_FISH_ID) ? 0 : result;
    return result;
}

void FishCollectionManager::UpdatePondPointsOnClaim(FishCollectionData& fishData, std::int32_t claimedFishId) const {
    if (fishData.CollectedFishRuntimeData.has_value()) {
        for (auto& fish : *fishData.CollectedFishRuntimeData) {
            if (fish == nullptr) continue;
            fish->pondPoints = fish->fishId == claimedFishId ? COLLECTED_POINTS : std::max(FLOOR_POINTS, fish->pondPoints - 1);
        }
    }
    auto& pond = PondOf(fishData);
    if (pond.size() > 5) pond.erase(pond.begin());
    if (!Contains(pond, claimedFishId)) pond.push_back(claimedFishId);
}

void FishCollectionManager::UpdatePondPointsOnSelection(FishCollectionData& fishData, std::int32_t selectedFishId) const {
    if (fishData.CollectedFishRuntimeData.has_value()) {
        for (auto& fish : *fishData.CollectedFishRuntimeData) {
            if (fish == nullptr) continue;
            fish->pondPoints = fish->fishId == selectedFishId
                                   ? SELECTED_POINTS
                                   : std::max(FLOOR_POINTS, std::min(fish->pondPoints, COLLECTED_POINTS) - 1);
        }
    }
    auto& pond = PondOf(fishData);
    pond.erase(std::remove(pond.begin(), pond.end(), selectedFishId), pond.end());
    if (pond.size() > 5) pond.erase(pond.begin());
    pond.push_back(selectedFishId);
}

void FishCollectionManager::MigratePondPoints(FishCollectionData& fishData) const {
    if (fishData.CollectedCount() == 0) return;
    const auto& collected = *fishData.CollectedFishRuntimeData;
    if (std::any_of(collected.begin(), collected.end(), [](const auto& fish) { return fish != nullptr && fish->pondPoints > 0; })) return;
    const auto& pond = PondOf(fishData);
    for (const auto& fish : collected) {
        if (fish != nullptr) fish->pondPoints = Contains(pond, fish->fishId) ? MIGRATED_POND_POINTS : FLOOR_POINTS;
    }
}

std::shared_ptr<FishRuntimeDatum> FishCollectionManager::WeightedDraw(const FishList& candidates) const {
    std::int32_t total = 0;
    for (const auto& fish : candidates) total += Weight(*fish);
    if (candidates.empty() || total <= 0) return nullptr;
    const std::int32_t r = _random ? _random(0, total) : 0;
    std::int32_t running = 0;
    for (const auto& fish : candidates) {
        running += Weight(*fish);
        if (running > r) return fish;
    }
    return candidates.back();
}

void FishCollectionManager::SelectPondKois(FishCollectionData& fishData) const {
    if (fishData.CollectedCount() == 0) return;
    FishList collected;
    for (const auto& fish : *fishData.CollectedFishRuntimeData) {
        if (fish != nullptr) collected.push_back(fish);
    }
    FishList chosen;
    if (static_cast<std::int32_t>(collected.size()) <= DailyQuestConstants::MAX_ACTIVE_FISH_COUNT) {
        chosen = collected;
        std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a->pondPoints < b->pondPoints; });
    } else {
        FishList copy = collected;
        for (std::size_t i = copy.size(); i-- > 0;) {
            if (copy[i]->pondPoints == SELECTED_POINTS) {
                chosen.push_back(copy[i]);
                copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        while (static_cast<std::int32_t>(chosen.size()) < DailyQuestConstants::MAX_ACTIVE_FISH_COUNT && !copy.empty()) {
            const auto drawn = WeightedDraw(copy);
            chosen.push_back(drawn);
            copy.erase(std::find(copy.begin(), copy.end(), drawn));
        }
        std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a->pondPoints < b->pondPoints; });
    }
    auto& pond = PondOf(fishData);
    pond.clear();
    for (const auto& fish : chosen) pond.push_back(fish->fishId);
}

std::shared_ptr<FishRuntimeDatum> FishCollectionManager::CollectedById(const FishCollectionData& fishData, std::int32_t fishId) const {
    if (!fishData.CollectedFishRuntimeData.has_value()) return nullptr;
    for (const auto& fish : *fishData.CollectedFishRuntimeData) {
        if (fish != nullptr && fish->fishId == fishId) return fish;
    }
    return nullptr;
}

FishList FishCollectionManager::Candidates(const FishCollectionData& fishData) const {
    FishList candidates;
    if (!fishData.CollectedFishRuntimeData.has_value()) return candidates;
    const std::vector<std::int32_t> pond = fishData.SelectedFishIds.value_or(std::vector<std::int32_t>{});
    for (const auto& fish : *fishData.CollectedFishRuntimeData) {
        if (fish != nullptr && !Contains(pond, fish->fishId)) candidates.push_back(fish);
    }
    return candidates;
}

std::pair<std::int32_t, std::int32_t> FishCollectionManager::RotatePondKoi(FishCollectionData& fishData, std::int32_t exitingFishId) const {
    auto& pond = PondOf(fishData);
    const auto leaving = std::find(pond.begin(), pond.end(), exitingFishId);
    if (leaving == pond.end()) return {-1, -1};
    const FishList candidates = Candidates(fishData);
    if (candidates.empty()) return {-1, -1};
    const std::int32_t entering = WeightedDraw(candidates)->fishId;
    pond.erase(leaving);
    pond.push_back(entering);
    return {exitingFishId, entering};
}

std::pair<std::int32_t, std::int32_t> FishCollectionManager::RotatePondKoi(FishCollectionData& fishData) const {
    auto& pond = PondOf(fishData);
    if (pond.empty()) return {-1, -1};
    const FishList candidates = Candidates(fishData);
    if (candidates.empty()) return {-1, -1};
    const auto leaving = std::find_if(pond.begin(), pond.end(), [&](std::int32_t id) {
        const auto fish = CollectedById(fishData, id);
        return fish == nullptr || fish->pondPoints != SELECTED_POINTS;
    });
    if (leaving == pond.end()) return {-1, -1};
    const std::int32_t entering = WeightedDraw(candidates)->fishId;
    const std::int32_t exiting = *leaving;
    pond.erase(leaving);
    pond.push_back(entering);
    return {exiting, entering};
}

}  // namespace Game
