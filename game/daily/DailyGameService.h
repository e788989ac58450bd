#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/daily/DailyCardProgressData.h"
#include "game/daily/DailyGameData.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/parameters/DailyParameters.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/ButtonLockType.h"
#include "game/ui/popups/IDailyCamAnimationStatus.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class AchievementController;
class AnalyticsEventDispatcher;
class AnimationInventory;
class DailyCardDataLoader;
class MonoActionService;
class PlayerInventory;

// The daily puzzle's state: today's stages (3, or 4 on Saturday and Sunday) and how many are done,
// today's difficulty, the rewards of the stage just completed, the lifetime counters and the
// progress toward the next collectable card, kept as one JSON record (DailyGameData) under
// "DailyGameData" in the preference store. A change of day is found by comparing the record's last
// saved date with the game clock; it is checked at start, on every return from the background, when
// the menu initialises and when the player leaves the endgame screen. A stage completed after the
// day changed under the player (daybreak) is counted for the old day, and date saves are held until
// the endgame screen is left. App-wide, eager.
class DailyGameService final : public IDailyCamAnimationStatus,
                               public Lanmere::Tandrel::IInitializable,
                               public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* DAILY_GAME_DATA_KEY = "DailyGameData";
    static constexpr std::int32_t WEEKDAY_STAGE_COUNT = 3;
    static constexpr std::int32_t WEEKEND_STAGE_COUNT = 4;
    static constexpr std::int32_t MAX_STAGE_REWARDS = 2;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Loads the record (a new one when there is none or it does not read), then rolls it over to
    // today when its last save was on another day.
    void DataControl();
    // Replaces the record in memory with the stored one; unsaved changes are dropped.
    void LoadDailyData();

    // The stage just played is done: counts it, pays its rewards and saves.
    void CompleteStage();
    // Pays the stage rewards (multiplier × amount each) with the inventory reason "DailyStageReward"
    // + reason; with notify the change is sent on the bus, else handed to analytics only.
    void ClaimStageRewards(std::int32_t multiplier, const std::string& reason, bool notify);
    // Earned progress toward the card; cards it fills are collected, the overflow carried on.
    void IncreaseDailyProgress(std::int32_t progress, const std::string& reason);
    // A rewarded ad after a stage: its rewards are paid again rewardedMultiplier times.
    void RewardedWatched();

    void SetDailySeen();
    void SetDailyStartedToday(bool started) override;
    bool ShouldPlayCamAnimation() const override { return shouldPlayCamAnimation_ && data_.DailyStartedToday; }
    void SetShouldPlayCamAnimation(bool value) override { shouldPlayCamAnimation_ = value; }
    void OnPopupOpened();
    void ProgressBarSeen();
    void CardProgressControl();
    void SetShowedStage();
    void OnCollectionPopupOpened();
    void OnEndGameBackOut();

    bool IsActiveAndConditionsMet() const;
    std::int32_t MinLevelRequirement() const { return dailyParameters != nullptr ? dailyParameters->minLevel : 0; }
    // Locked below the minimum level, ImpendingUnlock at it, Unlocked above.
    ButtonLockType ButtonUnlockStatus(std::int32_t playerLevel) const {
        if (playerLevel < MinLevelRequirement()) return ButtonLockType::Locked;
        return playerLevel == MinLevelRequirement() ? ButtonLockType::ImpendingUnlock : ButtonLockType::Unlocked;
    }
    DailyLevelDifficulty CurrentDailyLevelDifficulty() const;
    static DailyLevelDifficulty DifficultyOf(int dayOfWeekIndex);
    int TodayDayOfWeekIndex() const;
    int CurrentWeekIndex() const;
    bool IsDailyFinishedToday() const { return data_.CompletedStageCount == totalStageCount_; }
    std::int32_t CurrentStage() const { return data_.CompletedStageCount + 1; }
    std::int32_t CompletedStageCount() const { return data_.CompletedStageCount; }
    std::int32_t TotalCompletedDailyCount() const { return data_.TotalCompletedDailyCount; }
    std::int32_t TotalCompletedStageCount() const { return data_.TotalCompletedStageCount; }
    std::vector<std::int32_t> CollectedCardIds() const { return data_.CollectedCardIds.value_or(std::vector<std::int32_t>{}); }
    const std::optional<::Game::MetaProgressData>& MetaProgressData() const { return data_.MetaProgressData; }
    std::int32_t CardProgressIndex() const { return data_.ProgressIndex(); }
    bool isFirstEntryEver() const { return !data_.DailySeen; }
    bool isDailyStartedToday() const { return data_.DailyStartedToday; }
    bool IsRewardedActive() const { return dailyParameters != nullptr && dailyParameters->rewardedEnabled; }
    std::int32_t RewardedMultiplier() const { return dailyParameters != nullptr ? dailyParameters->rewardedMultiplier : 0; }
    bool HasUnseenCard() const { return data_.ObservedCollectedCardCount < data_.ProgressIndex(); }
    const DailyCardProgressData* PreviousDailyCardProgressData() const;
    std::int32_t PreviousCoinCount() const { return previousCoinCount_; }
    std::int32_t LastMeaningfulCurrentProgress() const { return lastMeaningfulCurrentProgress_; }

    std::int32_t GetTotalStageCount() const { return totalStageCount_; }
    std::int32_t GetShowedProgressStage() const { return data_.ProgressShowedOnMenu; }
    // CurrentProgress / RequiredProgress, clamped to 0 … 1; a card that needs less than 1 is full.
    float GetCardProgressBarFillAmount() const;
    std::string GetCurrentCardSubtitleText() const;
    std::string GetCardSubtitleText(std::int32_t cardId) const;
    bool ShouldOpenDailyPopup() const { return LevelInfo::GetGameMode() == GameMode::DailyMeta; }
    DailyRewardModel GetDailyRewardModel() const;
    const std::vector<std::pair<ItemType, std::int32_t>>& StageRewards() const { return stageRewards_; }

    // The record in memory (the admin panel and tests read and set it).
    DailyGameData& Data() { return data_; }
    const DailyGameData& Data() const { return data_; }
    void Save();

    // The remote record ("meta_collection_config_v2"), read at start and after every fetch.
    std::shared_ptr<DailyParameters> dailyParameters = std::make_shared<DailyParameters>();

private:
    void OnRemoteFetched();
    void OnApplicationPause(bool paused);
    bool LastSaveWasToday() const;
    void ResetDay();
    void SaveDate(bool reset);
    void SendConsumableChanged(const std::string& item, ConsumableSource reason, std::int32_t initial, std::int32_t final,
                               const std::string& reasonId, bool notify);
    std::int32_t Coins() const;

    MonoActionService* _monoActionService = nullptr;
    DailyCardDataLoader* _dailyCardDataLoader = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    AchievementController* _achievementController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;

    DailyGameData data_;
    std::int32_t totalStageCount_ = WEEKDAY_STAGE_COUNT;
    std::vector<std::pair<ItemType, std::int32_t>> stageRewards_;
    bool shouldPlayCamAnimation_ = false;
    std::int32_t lastMeaningfulCurrentProgress_ = 0;
    std::int32_t previousCoinCount_ = 0;
    bool following_ = false;
};

}  // namespace Game
