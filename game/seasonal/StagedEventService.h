#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "platform/runtime/DateTime.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class AchievementController;
class AnalyticsEventDispatcher;
class AnimationInventory;
class PlayerInventory;
class SegmentationService;
struct LastWordFoundEvent;

// The status of a staged event in memory; each event stores it in its own numbering.
enum class StagedEventStatus { NotActive, InProgress, Completed, Expired };

// What the popup and the menu make of a staged event's record (never stored).
enum class StagedEventState { NoAnim = 0, Progressing = 1, StageRewardClaiming = 2, EventRewardClaiming = 3, Completed = 4, Expired = 5 };

// A staged event's record in memory, whatever names and numbers its stored form uses.
struct StagedEventRecord {
    bool IsIntroSeen = false;
    std::int32_t CurrentStageIndex = 0;     // equals the stage count once every stage is finished
    std::int32_t PreviousStageIndex = 0;    // CurrentStageIndex when the popup was last seen
    std::int32_t CompletedCount = 0;        // events completed so far, carried into later events
    bool IsNewPlayer = false;               // begun before the player had ever opened the popup
    std::int32_t CurrentLevelProgress = 0;
    std::int32_t PreviousLevelProgress = 0;
    std::string EndDate;                    // "MM/dd/yyyy HH:mm:ss"
    StagedEventStatus Status = StagedEventStatus::NotActive;
    bool IsEventRewardClaimed = false;
    std::int32_t LastShownLevelProgress = 0;   // what the menu's button showed last
    std::int32_t LastShownStageIndex = 0;
};

// One stage: the levels it needs and its goods in order.
struct StagedEventStage {
    std::int32_t RequiredLevelProgress = 0;
    std::vector<std::pair<ItemType, std::int32_t>> Rewards;
};

// An event's remote parameters in one form: the switch (1 or more shows the event, exactly 1 lets
// levels count), the player's level threshold, the window of weekdays in the event's own numbering
// (first above last wraps over the week's end; no valid window is never open) and the stages.
struct StagedEventSettings {
    std::int32_t IsActive = 0;
    std::int32_t MinLevel = 0;
    bool HasValidWindow = false;
    std::int32_t FirstDay = 0;
    std::int32_t LastDay = 0;
    std::vector<StagedEventStage> Stages;
};

// The body of the weekly staged events (plant growing, vase repair): inside a window of weekdays
// every completed level above the threshold adds one to the current stage; a stage's target moves
// to the next stage, the last one completes the event; a stage's goods are granted when the popup
// is next seen, their counter animations held until the popup closes. The event ends at the last
// second of the window's last day; a new one begins when the window opens again. The record is
// saved after every change (the event's own store and key). The subclasses give the parameters,
// the weekday numbering, the stored form and the names of their event.
class StagedEventService : public ISessionRefreshable,
                           public Lanmere::Tandrel::IInitializable,
                           public Lanmere::Tandrel::IDismissible {
public:
    using StageRewards = std::vector<std::pair<ItemType, std::int32_t>>;

    StagedEventService() = default;
    StagedEventService(const StagedEventService&) = delete;
    StagedEventService& operator=(const StagedEventService&) = delete;
    ~StagedEventService() override = default;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;
    void RefreshSession() override;

    // Reads the stored record and expires or begins the event as the clock asks.
    void Load();

    bool IsActiveAndConditionsMet() const;
    bool IsInEventPeriod() const;
    Platform::DateTime GetEndDate() const;
    std::int32_t GetHowManyDaysLeft() const;
    std::int32_t GetHowManyMinutesLeft() const;   // the minutes component of the time left
    std::int32_t GetHowManySecondsLeft() const;   // the seconds component of the time left
    Platform::DateTime GetStoredEndDate() const;
    std::int32_t GetEndDateIndex() const;

    StagedEventState GetState() const;
    bool IsWeeklyIntroSeen() const { return _record.IsIntroSeen; }
    std::int32_t GetCurrentStageIndex() const { return _record.CurrentStageIndex; }
    std::int32_t GetPreviousStageIndex() const { return _record.PreviousStageIndex; }
    std::int32_t GetCurrentLevelProgress() const { return _record.CurrentLevelProgress; }
    std::int32_t GetPreviousLevelProgress() const { return _record.PreviousLevelProgress; }
    std::int32_t GetPreviousHolderProgress() const { return _record.LastShownLevelProgress; }
    std::int32_t GetPreviousHolderStage() const { return _record.LastShownStageIndex; }
    std::int32_t TotalStageCount() const { return static_cast<std::int32_t>(_settings.Stages.size()); }
    std::int32_t GetTargetLevelProgress() const { return GetStageTarget(_record.CurrentStageIndex); }
    // A stage's target; an index past the list reads the last stage (the finished event asks for
    // the stage count), 0 without stages.
    std::int32_t GetStageTarget(std::int32_t stageIndex) const;
    std::int32_t GetPreviousTargetMaxLevelProgress() const;
    std::int32_t GetCurrentReward() const;
    std::int32_t GetPreviousRewardCount() const;
    // Throws std::out_of_range("Invalid stage index.") outside the stage list.
    StageRewards GetStageRewards(std::int32_t stageIndex) const;
    static std::string GetRewardName(ItemType itemType);
    std::pair<bool, std::int32_t> GetLastFinishedStage() const;
    std::int32_t GetHowManyLevelsLeftInCurrentStage() const;
    std::int32_t GetCurrentVaseIndex() const;
    bool ShouldForceOpen() const;
    bool ShouldShowHolderBadge() const { return _record.PreviousStageIndex < _record.CurrentStageIndex; }
    bool ShouldButtonPlayAnimation() const;
    bool HasFinishedAllStages() const;
    const StagedEventRecord& Record() const { return _record; }

    // The popup's claim step: a finished stage's goods (or, once, the last stage's when its target
    // was reached without the event moving on), then the shown values catch up.
    void OnPopupSeen();
    void OnStageRewardClaimed();
    void SendPendingVisualUpdates();
    void OnHolderProgressSeen();
    // The stage step; also the admin panel's.
    void AdvanceStage();
    void OverrideProgressView(std::int32_t levelProgress, std::int32_t stageIndex);
    void ForceComplete();
    void Save();

    // Replaces the vase or plant chosen by the week; -2 keeps the week's.
    static inline std::int32_t OverrideVaseIndex = -2;

protected:
    // The subclass's part.
    virtual const char* Tag() const = 0;                       // "Botanic", "Kintsugi"
    virtual StagedEventSettings ReadSettings() const = 0;
    virtual int Weekday(Platform::DateTime date) const = 0;    // in the window's numbering
    virtual bool HasNotActiveStatus() const = 0;               // IsActive 0 begins a NotActive event
    virtual bool CarriesIntroSeen() const = 0;                 // the intro's flag lives across events
    virtual bool GatesOnConditions() const = 0;                // claims and force-opens need the level gate
    virtual std::optional<std::int32_t> SegmentedTarget(std::int32_t /*stageIndex*/) const { return std::nullopt; }
    virtual const char* PlayedBeforeKey() const = 0;
    virtual const char* StorageKey() const = 0;
    virtual const char* RewardReason() const = 0;
    virtual const char* Screen() const = 0;
    virtual ConsumableSource Source() const = 0;
    virtual std::int32_t VaseCount() const = 0;
    virtual std::string Serialize(const StagedEventRecord& record) const = 0;
    virtual std::optional<StagedEventRecord> Deserialize(const std::string& text) const = 0;
    virtual void OnProgressMade(std::int32_t progress) = 0;
    virtual void OnEventCompleted() = 0;
    virtual void OnClaimPopupOpened(std::int32_t stageIndex) = 0;
    virtual void OnNewEventBegun() = 0;

    void TryBeginEvent();
    void AdvanceLevel();
    void ProcessStageRewards(std::int32_t stageIndex);
    void OnLevelCompleted(const LastWordFoundEvent& event);
    void OnTimeTravelled();
    std::int32_t PlayerLevel() const;
    static Platform::DateTime ParseEndDate(const std::string& text, Platform::DateTime fallback);

    StagedEventSettings _settings;
    StagedEventRecord _record;
    std::vector<UpdateConsumableItemVisuallyEvent> _pendingVisualUpdates;
    bool _following = false;

    SessionRefreshService* _sessionRefreshService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    SegmentationService* _segmentationService = nullptr;
    AchievementController* _achievementController = nullptr;
};

}  // namespace Game
