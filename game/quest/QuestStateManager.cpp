/*
 * Advances the koi collection by looking up a handler for the record's current state and letting
 * it act on a shared context. The context carries the live records, which it does not own, and the
 * callbacks through which a handler saves or asks for the next koi. Handlers hold no data, so
 * progress between calls lives in the koi record's state.
 */
#include "game/quest/QuestStateManager.h"

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/time/DateExtension.h"

namespace Game {

QuestStateContext::QuestStateContext(FishCollectionData* fishData, DailyQuestData* questData, PlayerInventory* playerInventory,
                                     std::shared_ptr<DailyQuestParameters> parameters,
                                     std::shared_ptr<DailyQuestCollectionConfig> collectionConfig,
                                     std::function<void()> saveDataCallback, std::function<void()> checkUpcomingFishCallback)
    : FishData(fishData),
      QuestData(questData),
      _playerInventory(playerInventory),
      _parameters(std::move(parameters)),
      _collectionConfig(std::move(collectionConfig)),
      _saveDataCallback(std::move(saveDataCallback)),
      _checkUpcomingFishCallback(std::move(checkUpcomingFishCallback)) {}

std::int32_t QuestStateContext::PlayerLevel() const {
    // Without an inventory the level is 0, which LockedState compares with the required level like
    // any other.
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

std::int32_t QuestStateContext::MinLevelRequired() const { return _parameters != nullptr ? _parameters->minLevel : 0; }

void QuestStateContext::UnlockDailyQuest() {
    // The save runs even when there is no koi record to unlock.
    if (FishData != nullptr) {
        FishData->SetState(DailyQuestServiceState::Unlocked);
        FishData->UnlockDate = DateExtension::Today();
    }
    SaveData();
}

QuestStateManager::QuestStateManager(FishCollectionData* fishData, DailyQuestData* questData, PlayerInventory* playerInventory,
                                     std::shared_ptr<DailyQuestParameters> parameters,
                                     std::shared_ptr<DailyQuestCollectionConfig> collectionConfig,
                                     std::function<void()> saveDataCallback, std::function<void()> checkUpcomingFishCallback)
    : _context(fishData, questData, playerInventory, std::move(parameters), std::move(collectionConfig), std::move(saveDataCallback),
               std::move(checkUpcomingFishCallback)) {
    // Handlers are found by the map key, not by StateType. A state with no entry gives null from
    // GetCurrentState, and handling it does nothing.
    _states[DailyQuestServiceState::Locked] = std::make_unique<LockedState>();
    _states[DailyQuestServiceState::Unlocked] = std::make_unique<UnlockedState>();
    _states[DailyQuestServiceState::Introduction] = std::make_unique<IntroductionState>();
    _states[DailyQuestServiceState::NonTimedCollection] = std::make_unique<NonTimedCollectionState>();
    _states[DailyQuestServiceState::TimedCollection] = std::make_unique<NonTimedCollectionState>();
    _states[DailyQuestServiceState::AllCompleted] = std::make_unique<AllCompletedState>();
}

void QuestStateManager::HandleCurrentState(FishCollectionData* fishData, DailyQuestData* questData) {
    // The records are refreshed first, because the caller may have replaced the objects since the
    // last call and the handlers reach them only through the context.
    _context.UpdateData(fishData, questData);
    if (fishData == nullptr) return;
    // The handler is picked once, so a state it sets is handled at the next call: level 20 with a
    // required 20 moves Locked to Unlocked now, and UnlockedState runs only next time.
    auto* state = GetCurrentState(fishData->GetState());
    if (state != nullptr) state->Handle(_context);
}

IQuestState* QuestStateManager::GetCurrentState(DailyQuestServiceState state) const {
    const auto found = _states.find(state);
    return found != _states.end() ? found->second.get() : nullptr;
}

}  // namespace Game
