#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/quest/DailyQuestData.h"
#include "game/shell/parameters/DailyQuestCollectionConfig.h"

namespace Game {

class PlayerInventory;

// What a state handler may read and do: the live records, the player's level, the level the
// collection opens at, the unlock, the next-koi check and the save of both records.
class QuestStateContext {
public:
    QuestStateContext(FishCollectionData* fishData, DailyQuestData* questData, PlayerInventory* playerInventory,
                      std::shared_ptr<DailyQuestParameters> parameters, std::shared_ptr<DailyQuestCollectionConfig> collectionConfig,
                      std::function<void()> saveDataCallback, std::function<void()> checkUpcomingFishCallback);

    FishCollectionData* FishData = nullptr;
    DailyQuestData* QuestData = nullptr;
    void UpdateData(FishCollectionData* fish, DailyQuestData* quest) {
        FishData = fish;
        QuestData = quest;
    }
    std::int32_t PlayerLevel() const;
    std::int32_t MinLevelRequired() const;
    void SetParameters(std::shared_ptr<DailyQuestParameters> parameters) { _parameters = std::move(parameters); }
    // State Unlocked, unlocked today, saved.
    void UnlockDailyQuest();
    void CheckUpcomingFishData() {
        if (_checkUpcomingFishCallback) _checkUpcomingFishCallback();
    }
    void SaveData() {
        if (_saveDataCallback) _saveDataCallback();
    }

private:
    PlayerInventory* _playerInventory;
    std::shared_ptr<DailyQuestParameters> _parameters;
    std::shared_ptr<DailyQuestCollectionConfig> _collectionConfig;   // held, not read
    std::function<void()> _saveDataCallback;
    std::function<void()> _checkUpcomingFishCallback;
};

// One state of the koi collection and what a handling of it does.
class IQuestState {
public:
    virtual ~IQuestState() = default;
    virtual DailyQuestServiceState StateType() const = 0;
    virtual void Handle(QuestStateContext& context) = 0;
};

// Locked: unlocks once the player's level reaches the collection's level.
class LockedState final : public IQuestState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::Locked; }
    void Handle(QuestStateContext& context) override {
        if (context.PlayerLevel() >= context.MinLevelRequired()) context.UnlockDailyQuest();
    }
};

// Unlocked: moves to the introduction and sets the first koi (which makes it a collection), saves.
class UnlockedState final : public IQuestState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::Unlocked; }
    void Handle(QuestStateContext& context) override {
        if (context.FishData != nullptr) context.FishData->SetState(DailyQuestServiceState::Introduction);
        context.CheckUpcomingFishData();
        context.SaveData();
    }
};

class IntroductionState final : public IQuestState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::Introduction; }
    void Handle(QuestStateContext& /*context*/) override {}
};

// A koi is being earned; the service moves on from here by itself.
class CollectionState : public IQuestState {
public:
    void Handle(QuestStateContext& /*context*/) override {}
};

class NonTimedCollectionState final : public CollectionState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::NonTimedCollection; }
};

class TimedCollectionState final : public CollectionState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::TimedCollection; }
};

// Every koi collected: a koi the catalogue still holds becomes the next one.
class AllCompletedState final : public IQuestState {
public:
    DailyQuestServiceState StateType() const override { return DailyQuestServiceState::AllCompleted; }
    void Handle(QuestStateContext& context) override { context.CheckUpcomingFishData(); }
};

// Runs one step of the koi collection's state per handling; MainQuestReward has no handler (the
// integrity check migrates it).
class QuestStateManager {
public:
    QuestStateManager(FishCollectionData* fishData, DailyQuestData* questData, PlayerInventory* playerInventory,
                      std::shared_ptr<DailyQuestParameters> parameters, std::shared_ptr<DailyQuestCollectionConfig> collectionConfig,
                      std::function<void()> saveDataCallback, std::function<void()> checkUpcomingFishCallback);

    void HandleCurrentState(FishCollectionData* fishData, DailyQuestData* questData);
    IQuestState* GetCurrentState(DailyQuestServiceState state) const;
    QuestStateContext& Context() { return _context; }

private:
    QuestStateContext _context;
    std::map<DailyQuestServiceState, std::unique_ptr<IQuestState>> _states;
};

}  // namespace Game
