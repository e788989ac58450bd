#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/quest/QuestProgressTracker.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/parameters/DailyQuestMainRewardConfig.h"

namespace Game {

class AnimationInventory;
class LifecycleSegmentationService;
class MiniGameService;
class PlayerInventory;

// What one granting of the day's quests produced: the counter updates kept for the popup's close,
// the ids of the quests claimed and the changes to announce at once.
struct ProcessedQuestRewards {
    std::vector<UpdateConsumableItemVisuallyEvent> VisualUpdates;
    std::vector<std::string> CompletedQuestIds;
    std::vector<ConsumableItemChangedEvent> ConsumableChanges;
};

// Grants the rewards of the day's completed quests straight into the player's and the animation
// inventories (coins scaled by the player's economy multiplier; the mini-game's alternative rewards
// while it runs), marks those quests claimed and describes each grant for the counters and for
// analytics. Rows are paid bottom, top, middle.
class RewardProcessor {
public:
    RewardProcessor(std::shared_ptr<AccumulatingQuestStrategy> accumulating, std::shared_ptr<SpecificLengthQuestStrategy> specificLength,
                    PlayerInventory* playerInventory, AnimationInventory* animationInventory,
                    std::shared_ptr<DailyQuestMainRewardConfig> mainRewardConfig,
                    LifecycleSegmentationService* lifecycleSegmentationService, MiniGameService* miniGameService);

    ProcessedQuestRewards ProcessAllRewards(DailyQuestData& questData, std::int32_t scene);
    // The amount as text; coins as their multiplied amount.
    std::string GetRewardString(std::int32_t amount, std::int32_t rewardType) const;
    static std::string GetRewardName(std::int32_t rewardType);
    // The multiplier times the amount in single precision, to the nearest integer with halves to
    // even; a result below 2 gives 1.
    std::int32_t GetCoinMultipliedAmount(std::int32_t amount) const;
    float GetCoinEconomyMultiplier() const;
    static std::string GetRewardReasonId(std::int32_t rewardType, const std::string& questTypeKey);
    static std::int32_t GetQuestTypeId(const std::string& questTypeKey);

private:
    void ProcessLines(const std::vector<DailyProcessSingleReward>& lines, const std::string& questTypeKey, ProcessedQuestRewards& out);
    UpdateConsumableItemVisuallyEvent DistributeReward(const DailyProcessSingleReward& line);
    ConsumableItemChangedEvent CreateConsumableEvent(const DailyProcessSingleReward& line, const std::string& questTypeKey);

    std::shared_ptr<AccumulatingQuestStrategy> _accumulatingStrategy;
    std::shared_ptr<SpecificLengthQuestStrategy> _specificLengthStrategy;
    PlayerInventory* _playerInventory;
    AnimationInventory* _animationInventory;
    std::shared_ptr<DailyQuestMainRewardConfig> _mainRewardConfig;   // held, not granted
    LifecycleSegmentationService* _lifecycleSegmentationService;
    MiniGameService* _miniGameService;
};

}  // namespace Game
