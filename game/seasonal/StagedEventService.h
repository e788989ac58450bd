// Stand-in: holds what the staged events' services share: schedule flags, stages and the holder's progress (comes with the seasonal events)
#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the body of the staged events' services (plant-growing, vase-repair), over the
// event's own status enum. It runs no event: its session registration is kept, and what the menu's
// button and its force-open ask are plain settable values: whether the event is on for the player
// and in its period, whether it wants its popup forced open, the holder's badge and animation, the
// status (the enum's first value until set), the stages' targets (a stage without one has 0) and
// the progress shown last and now. OnHolderProgressSeen (counted) stores the current progress and
// stage as shown.
template <class TStatus>
class StagedEventService : public SessionBoundService {
public:
    bool IsActiveAndConditionsMet() const { return isActiveAndConditionsMet; }
    bool IsInEventPeriod() const { return isInEventPeriod; }
    std::int32_t TotalStageCount() const { return static_cast<std::int32_t>(stageTargets.size()); }
    std::int32_t GetStageTarget(std::int32_t stage) const {
        return stage >= 0 && stage < TotalStageCount() ? stageTargets[static_cast<std::size_t>(stage)] : 0;
    }
    std::int32_t GetPreviousHolderStage() const { return previousHolderStage; }
    std::int32_t GetPreviousHolderProgress() const { return previousHolderProgress; }
    std::int32_t GetCurrentLevelProgress() const { return currentProgress; }
    std::int32_t GetTargetLevelProgress() const { return GetStageTarget(currentStage); }
    std::int32_t GetCurrentStageIndex() const { return currentStage; }
    void OnHolderProgressSeen() {
        previousHolderProgress = currentProgress;
        previousHolderStage = currentStage;
        ++holderProgressSeen;
    }

    bool isActiveAndConditionsMet = false;
    bool isInEventPeriod = false;
    bool ShouldForceOpen = false;
    bool ShouldShowHolderBadge = false;
    bool ShouldButtonPlayAnimation = false;
    TStatus Status{};
    std::vector<std::int32_t> stageTargets{5, 10};
    std::int32_t previousHolderStage = 0;
    std::int32_t previousHolderProgress = 0;
    std::int32_t currentProgress = 0;
    std::int32_t currentStage = 0;
    int holderProgressSeen = 0;   // OnHolderProgressSeen calls
};

}  // namespace Game
