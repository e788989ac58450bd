/*
 * Pays out the day's quests in three passes, each asking a strategy for reward lines and then
 * handling those lines one by one. A line is scaled if it is coins, credited to the inventories,
 * and recorded twice in the result: as a counter update and as a change event. Both records must
 * show the same amount and balances, so scaling comes before the credit and the credit before the
 * event. The text form of a reward uses the same coin scaling, so it matches the payout as long as
 * the multiplier stays the same.
 */
#include "game/quest/RewardProcessor.h"

#include <cmath>

#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/minigame/MiniGameService.h"
#include "game/shell/parameters/AccuracySegmentationEconomyMultipliersParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/LifecycleSegmentationService.h"

namespace Game {
namespace {

constexpr const char* QUEST_REWARD_REASON = "daily_quest_reward";
constexpr const char* QUEST_REWARD_SCREEN = "DailyQuest";

// Null for a type the item map does not hold; the callers then touch no inventory and count from
// zero.
const Platform::TypeInfo* QuestItemClassOf(std::int32_t rewardType) {
    const auto& items = GameConstants::ItemTypeMap();
    const auto found = items.find(static_cast<ItemType>(rewardType));
    return found != items.end() ? found->second : nullptr;
}

}  // namespace

// Both strategies are called without a null check, so they must be set before rewards are
// processed. The raw pointers are not owned and must outlive this object; each may be null, and
// the step that needs it is then skipped or takes its default.
RewardProcessor::RewardProcessor(std::shared_ptr<AccumulatingQuestStrategy> accumulating,
                                 std::shared_ptr<SpecificLengthQuestStrategy> specificLength, PlayerInventory* playerInventory,
                                 AnimationInventory* animationInventory, std::shared_ptr<DailyQuestMainRewardConfig> mainRewardConfig,
                                 LifecycleSegmentationService* lifecycleSegmentationService, MiniGameService* miniGameService)
    : _accumulatingStrategy(std::move(accumulating)),
      _specificLengthStrategy(std::move(specificLength)),
      _playerInventory(playerInventory),
      _animationInventory(animationInventory),
      _mainRewardConfig(std::move(mainRewardConfig)),
      _lifecycleSegmentationService(lifecycleSegmentationService),
      _miniGameService(miniGameService) {}

ProcessedQuestRewards RewardProcessor::ProcessAllRewards(DailyQuestData& questData, std::int32_t /*scene*/) {
    ProcessedQuestRewards out;
    // Read once, so all three rows are paid under the same choice even if the mini-game's state
    // changes meanwhile.
    const bool useAlternative = _miniGameService != nullptr && _miniGameService->IsMinigameActive();
    // An empty row reaches its strategy as a null pointer; the strategy is called all the same.
    auto row = [](std::optional<DailyQuestRow>& r) { return r.has_value() ? &*r : nullptr; };
    ProcessLines(_accumulatingStrategy->ProcessReward(row(questData.FindWordQuests), questData, DailyQuestConstants::QUEST_TYPE_WORD,
                                                      out.CompletedQuestIds, useAlternative),
                 DailyQuestConstants::QUEST_TYPE_WORD, out);
    ProcessLines(_accumulatingStrategy->ProcessReward(row(questData.LevelCompleteQuests), questData, DailyQuestConstants::QUEST_TYPE_LEVEL,
                                                      out.CompletedQuestIds, useAlternative),
                 DailyQuestConstants::QUEST_TYPE_LEVEL, out);
    ProcessLines(_specificLengthStrategy->ProcessReward(row(questData.FindSpecificLengthWordQuests), questData,
                                                        DailyQuestConstants::QUEST_TYPE_SPECIFIC_LENGTH, out.CompletedQuestIds, useAlternative),
                 DailyQuestConstants::QUEST_TYPE_SPECIFIC_LENGTH, out);
    // Set even when no row produced a line to pay.
    questData.HasClaimedToday = true;
    return out;
}

void RewardProcessor::ProcessLines(const std::vector<DailyProcessSingleReward>& lines, const std::string& questTypeKey,
                                   ProcessedQuestRewards& out) {
    // Taken by copy, so the scaled amount written below is seen by both records while the
    // strategy's lines stay as they were.
    for (DailyProcessSingleReward line : lines) {
        // Must come before the scaling, which lifts any result below 2 to 1 and would turn a coin
        // line of 0 into a payment of 1.
        if (line.rewardAmount < 1) continue;
        if (line.rewardType == DailyQuestConstants::REWARD_TYPE_MAIN_CURRENCY) line.rewardAmount = GetCoinMultipliedAmount(line.rewardAmount);
        // The credit has to precede the event, which reads the balance back. With 100 coins, a
        // line of 20 and a multiplier of 1.5, this credits 30 and records 100 to 130; the event
        // then reads 130 and subtracts 30 to get 100.
        out.VisualUpdates.push_back(DistributeReward(line));
        out.ConsumableChanges.push_back(CreateConsumableEvent(line, questTypeKey));
    }
}

UpdateConsumableItemVisuallyEvent RewardProcessor::DistributeReward(const DailyProcessSingleReward& line) {
    UpdateConsumableItemVisuallyEvent update;
    update.Screen = QUEST_REWARD_SCREEN;
    update.Item = GetRewardName(line.rewardType);
    update.Reason = ConsumableSource::DailyQuest;
    const auto* item = QuestItemClassOf(line.rewardType);
    std::int32_t before = 0;
    // The animation inventory is credited only along with the player's. Without an item or a
    // player inventory the update simply runs from 0 to the line's amount.
    if (item != nullptr && _playerInventory != nullptr) {
        before = _playerInventory->Get(*item);
        _playerInventory->Add(*item, line.rewardAmount, QUEST_REWARD_REASON);
        if (_animationInventory != nullptr) _animationInventory->Add(*item, line.rewardAmount, QUEST_REWARD_REASON);
    }
    update.InitialValue = before;
    update.Final = before + line.rewardAmount;
    return update;
}

ConsumableItemChangedEvent RewardProcessor::CreateConsumableEvent(const DailyProcessSingleReward& line, const std::string& questTypeKey) {
    const auto* item = QuestItemClassOf(line.rewardType);
    // With no balance to read, the amount itself serves as the final value, so the initial value
    // below comes out as 0, as in the counter update.
    const std::int32_t after = item != nullptr && _playerInventory != nullptr ? _playerInventory->Get(*item) : line.rewardAmount;
    ConsumableItemChangedEvent changed;
    changed.Screen = QUEST_REWARD_SCREEN;
    changed.Item = GetRewardName(line.rewardType);
    changed.Reason = ConsumableSource::DailyQuest;
    changed.InitialValue = after - line.rewardAmount;
    changed.Final = after;
    // Quest type, quest number, then a suffix that brings its own comma: a hint from level quest 4
    // gives "1,4,1", coins from the same quest give "1,4".
    changed.ReasonId = std::to_string(GetQuestTypeId(questTypeKey)) + "," + std::to_string(line.questNumber) +
                       GetRewardReasonId(line.rewardType, questTypeKey);
    changed.DisableLogging = false;
    return changed;
}

// Expects the unscaled amount; passing coins that were already multiplied would scale them twice.
std::string RewardProcessor::GetRewardString(std::int32_t amount, std::int32_t rewardType) const {
    if (rewardType == DailyQuestConstants::REWARD_TYPE_MAIN_CURRENCY) return std::to_string(GetCoinMultipliedAmount(amount));
    return std::to_string(amount);
}

std::string RewardProcessor::GetRewardName(std::int32_t rewardType) {
    switch (rewardType) {
        case DailyQuestConstants::REWARD_TYPE_HINT: return "Hint";
        case DailyQuestConstants::REWARD_TYPE_MULTIPLE_HINT: return "MultipleHint";
        case DailyQuestConstants::REWARD_TYPE_FISH_TOKEN: return "KoiToken";
        // Any type not listed above is also reported under the coin name.
        default: return "MainCurrency";
    }
}

std::int32_t RewardProcessor::GetCoinMultipliedAmount(std::int32_t amount) const {
    const float product = GetCoinEconomyMultiplier() * static_cast<float>(amount);
    // At a multiplier of 0.5, an amount of 3 gives 1.5 and pays 2, 5 gives 2.5 and also pays 2,
    // and 1 gives 0.5, which rounds to 0 and is raised to 1.
    const auto rounded = static_cast<std::int32_t>(std::nearbyint(product));
    return rounded < 2 ? 1 : rounded;
}

float RewardProcessor::GetCoinEconomyMultiplier() const {
    // Without an active segmentation service, or without parameters below, coins are paid at face
    // value.
    if (_lifecycleSegmentationService == nullptr || !_lifecycleSegmentationService->IsActive()) return 1.0f;
    const auto parameters = RemoteConfigController::GetAccuracySegmentationEconomyMultipliersParameters();
    if (parameters == nullptr) return 1.0f;
    switch (_lifecycleSegmentationService->GetEconomyDifficulty()) {
        // 2 selects the Low multiplier and 0 the High one; every other difficulty, 1 included,
        // takes Mid.
        case 2: return parameters->Low;
        case 0: return parameters->High;
        default: return parameters->Mid;
    }
}

std::string RewardProcessor::GetRewardReasonId(std::int32_t rewardType, const std::string& /*questTypeKey*/) {
    if (rewardType == DailyQuestConstants::REWARD_TYPE_HINT) return ",1";
    if (rewardType == DailyQuestConstants::REWARD_TYPE_MULTIPLE_HINT) return ",2";
    return "";
}

std::int32_t RewardProcessor::GetQuestTypeId(const std::string& questTypeKey) {
    if (questTypeKey == DailyQuestConstants::QUEST_TYPE_LEVEL) return 1;
    if (questTypeKey == DailyQuestConstants::QUEST_TYPE_SPECIFIC_LENGTH) return 2;
    if (questTypeKey == DailyQuestConstants::QUEST_TYPE_WORD) return 3;
    return 0;
}

}  // namespace Game
