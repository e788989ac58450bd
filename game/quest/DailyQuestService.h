#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/quest/DailyQuestData.h"
#include "game/quest/DailyQuestProgressData.h"
#include "game/quest/SubPopupBlocker.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/parameters/DailyQuestCollectionConfig.h"
#include "game/shell/parameters/DailyQuestMainRewardConfig.h"
#include "game/shell/parameters/DailyQuestParameters.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class AchievementController;
class AnalyticsEventDispatcher;
class AnimationInventory;
class ArenaService;
class FishCollectionManager;
class LifecycleSegmentationService;
class MiniGameService;
class MonoActionService;
class PlayerInventory;
class QuestDataRepository;
class QuestProgressTracker;
class QuestStateManager;
class RewardProcessor;
struct ConsumableItemChangedEvent;
struct DailyQuestKoiProgressData;
struct DailyQuestStatusModel;
struct FishConfig;

// The daily quest: each day three rows of quests are dealt into the player's DailyQuestData record
// (top: complete levels; middle: find words of a given length; bottom: find words), counted during
// play in every game mode, marked complete and paid when the quest popup builds its model. Every
// completed quest also yields koi tokens that fill the koi being earned; gift boxes on its bar pay
// out on the way and collected koi join the pond. The quest record and the koi record
// (FishCollectionData) are kept under device and cloud keys, migrated from older layouts, repaired
// when damaged and merged with the cloud copy by save time. A day is the game clock's day of the
// year. App-wide, eager.
class DailyQuestService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    DailyQuestService();
    ~DailyQuestService() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Activity: each runs the day check first.
    bool QuestsActive();
    bool QuestsActiveInGame();
    bool GetQuestActive();
    bool CanSendNotification();
    // The remote switch is on and the player has reached the quest's level.
    bool RemoteConfigActive() const;
    std::int32_t DailyQuestUnlockLevel() const { return _dailyQuestParameters != nullptr ? _dailyQuestParameters->minLevel : 0; }
    bool IsFadeOutOnPredicateFulfilled() const { return true; }

    bool HasAnyProgressMade();
    bool ShouldShowProgress() const;
    void SetProgressMadeSeen();
    // A completed quest waits to be claimed today, or a koi claim is pending.
    bool ShouldForceOpen() const;

    bool PopupOpen() const { return _popupOpen; }
    void SetPopupOpenState(bool open);
    bool IsSubPopupBlocking() const { return !_subPopupBlockers.empty(); }
    void OnSubPopupOpened(const SubPopupBlocker* blocker);
    void OnSubPopupClosed(const SubPopupBlocker* blocker);
    bool IsMigrationAnimationPending() const { return _isMigrationAnimationPending; }
    void ClearMigrationAnimationPending() { _isMigrationAnimationPending = false; }
    float SerenityActivationDuration() const;

    // Play: counted only while the feature has been active in this run; saved.
    void OnCompleteLevel();
    void OnWordFound(std::int32_t wordLength);

    // The popup's model: repairs, the day check, progress updated (completions yield their tokens),
    // the description type, the rows' data, and the completed quests paid.
    DailyQuestStatusModel GetStatusModel(std::int32_t scene);
    // Progress updated, then the quests completed and not yet claimed (the menu's badge).
    std::int32_t GetUpdatedQuestCount();
    std::int32_t CurrentCompletedQuestCount() const;
    std::int32_t TotalCompletedQuestCount() const { return _dailyQuestData != nullptr ? _dailyQuestData->TotalCompletedQuestCount : 0; }
    bool IsRowExhausted(std::int32_t slotIndex) const;
    DailyQuestRow* GetQuestArrayForSlot(std::int32_t slotIndex) const;
    DailyQuestProgressData ResetQuestRow(std::int32_t slotIndex);
    std::optional<DailyQuestProgressData> GetCurrentQuestProgressData(std::int32_t slotIndex);
    std::int32_t GetTotalPossibleTokens() const;
    bool UseAlternativeRewards() const;
    void OnPopupClosed();

    void UnlockDailyQuest();
    void HandleState();
    void OnCloudSaveLoaded();
    void LogSegmentationDebugInfo() const;

    // Koi progress and claims.
    void OnQuestCompleted(std::int32_t tokens);
    void ProcessKoiTokens(std::int32_t tokens);
    void OnFishCollected();
    void CheckUpcomingFishData();
    bool HasImpendingKoiClaim() const { return _hasImpendingKoiClaim; }
    void OnKoiClaimOpened() { _hasImpendingKoiClaim = false; }
    void OnKoiClaimCompleted();
    bool HasPendingNewKoiIntro() const;
    bool ShouldShowKoiSelectionButton() const;
    bool ShouldPlayKoiCollectionTutorial() const;
    void SetIntroSeen();
    void CommitKoiObservedProgress();
    std::optional<DailyQuestKoiProgressData> GetKoiProgressData();
    std::int32_t GetCurrentFishCollectionIndex() const;

    // Gift boxes of the current koi.
    std::int32_t GetGiftBoxCountForCurrentFish() const;
    std::vector<float> GetGiftBoxPositions() const;
    std::vector<bool> GetCurrentFishClaimedGiftBoxSteps();
    std::vector<std::vector<QuestRewardConfig>> GetGiftBoxRewards() const;
    std::vector<std::int32_t> GetUnclaimedPassedGiftBoxSteps() const;
    std::vector<std::int32_t> GetNewlyReachedGiftBoxSteps(std::int32_t previousProgress, std::int32_t currentProgress,
                                                          std::int32_t maxProgress);
    std::vector<std::pair<ItemType, std::int32_t>> MergeGiftBoxRewards(const std::vector<std::int32_t>& stepIndices) const;
    void MarkGiftBoxStepsClaimed(const std::vector<std::int32_t>& stepIndices);
    void OpenGiftBoxClaimPopup(const std::vector<std::int32_t>& stepIndices,
                               const std::function<void(const std::vector<std::int32_t>&)>& onClaimComplete);
    // The bar's threshold of a step: its place times the maximum in single precision, to the
    // nearest integer with halves to even.
    static std::int32_t GiftBoxThreshold(std::int32_t stepIndex, std::int32_t count, std::int32_t maxProgress);

    // The pond.
    bool HasUnseenKoi() const;
    void MarkAllKoiAsSeen();
    std::int32_t SetFishSelection(std::int32_t replacedFishIndex, std::int32_t selectedFishId);
    void UpdatePondPointsOnSelection(std::int32_t selectedFishId);
    std::pair<std::int32_t, std::int32_t> RotatePondKoi();
    std::pair<std::int32_t, std::int32_t> RotatePondKoi(std::int32_t exitingFishId);
    // A redeem code's koi: fills the current koi's bar, or keeps the fill for a catalogue koi until
    // it becomes current; a collected koi is left as it is.
    void RedeemKoi(std::int32_t koiId);

    // The live records (the admin panel, the support snapshot and tests read them).
    DailyQuestData* QuestData() const { return _dailyQuestData.get(); }
    FishCollectionData* GetFishCollectionData() const { return _fishCollectionData.get(); }
    // The remote parameters ("daily_quest_config_v6") in use; the admin panel and tests change them in place.
    DailyQuestParameters& Parameters() { return *_dailyQuestParameters; }
    RewardProcessor* GetRewardProcessor() const { return _rewardProcessor.get(); }
    void SaveDailyQuestData();

    // Loading and repair.
    void LoadDailyQuestData();
    void MigrateOldData();
    // Repairs damaged parts, logging each; saves when something changed and `save` is set. True
    // when something was repaired.
    bool ValidateDataIntegrity(bool save);
    void DataControl();
    void ResetDailyQuestData();

private:
    void OnDailyQuestParametersFetched();
    void OnApplicationPause(bool paused);
    void OnDataCheckPoint();
    void OnConsumableItemChanged(const ConsumableItemChangedEvent& changed);

    void GenerateDailyData();
    void GenerateCollectionData(bool isOldUser);
    void ValidateAndUpdateExistingData();
    bool RequiresDataRegeneration() const;
    void AttachCompletionHook();
    void GenerateDailyQuests();
    void ResetTimeQuestProgress();
    void SyncAlternativeRewardsFromConfig();
    const WordLengthParameters* SetWordLengthTargetParameters(std::int32_t levelNumber);
    bool ShouldResetDailyQuestData() const;
    std::int32_t LevelNumber() const;
    std::int32_t ArenaLevelNumber() const;
    std::vector<std::int32_t> KoiRequiredProgress() const;

    std::int32_t DetermineDescriptionType() const;
    std::pair<std::array<DailyQuestProgressData, 3>, std::array<std::int32_t, 3>> GetInitialQuestData();
    std::array<std::vector<DailyQuestProgressData>, 3> BuildQuestProgress(const std::array<std::int32_t, 3>& initialIndices);
    std::pair<std::shared_ptr<DailyQuest>, std::int32_t> GetInitialQuest(const DailyQuestRow& row) const;
    DailyQuestProgressData RowData(std::int32_t slot, const DailyQuest& quest, std::int32_t index);
    std::string DescriptionText(std::int32_t slot, const DailyQuest& quest, std::int32_t index);
    std::int32_t GetWordLengthText();
    std::vector<std::int32_t> DisplayedWordLengths();
    std::int32_t GetUncompletedQuestCount() const;
    void ProcessRewards(std::int32_t scene);
    std::shared_ptr<DailyQuest> NewQuest(const BaseDailyQuestModel& model) const;
    FishList Catalogue() const;
    bool IntroPending() const;

    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    ArenaService* _arenaService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    FishConfig* _fishConfig = nullptr;
    AchievementController* _achievementController = nullptr;
    LifecycleSegmentationService* _lifecycleSegmentationService = nullptr;
    MiniGameService* _miniGameService = nullptr;

    std::unique_ptr<QuestDataRepository> _dataRepository;
    std::unique_ptr<QuestProgressTracker> _progressTracker;
    std::unique_ptr<FishCollectionManager> _fishManager;
    std::unique_ptr<QuestStateManager> _stateManager;
    std::unique_ptr<RewardProcessor> _rewardProcessor;

    std::shared_ptr<DailyQuestData> _dailyQuestData;
    std::shared_ptr<FishCollectionData> _fishCollectionData;
    std::shared_ptr<DailyQuestParameters> _dailyQuestParameters = std::make_shared<DailyQuestParameters>();
    std::shared_ptr<DailyQuestMainRewardConfig> _dailyQuestMainRewardConfig;
    std::shared_ptr<DailyQuestCollectionConfig> _dailyQuestCollectionConfig;

    bool _isActive = false;
    bool _popupOpen = false;
    bool _hasImpendingKoiClaim = false;
    bool _isMigrationAnimationPending = false;
    std::vector<std::int32_t> _specificWordLengths;
    std::int32_t _specificWordLengthIndex = 0;
    std::vector<const SubPopupBlocker*> _subPopupBlockers;
    std::vector<UpdateConsumableItemVisuallyEvent> _consumableItemVisuallyUpdateEvents;
    bool _following = false;
};

}  // namespace Game
