#pragma once

#include <cstdint>

#include "game/shell/types/BotanicStatus.h"
#include "game/shell/types/KintsugiStatus.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"

namespace Game {

struct VFXConfig;

// The progress of a staged event as its menu button shows it: the progress shown last time and now
// within the current stage, the stage's target and the previous stage's (0 when none), the stages
// shown last time and now, their count, whether the previous stage shows as complete, an action for
// the controller, the effect catalogue of the holder's animations and whether the event's button
// tutorial is running.
struct EventStageProgress {
    std::int32_t PreviousProgress = 0;
    std::int32_t CurrentProgress = 0;
    std::int32_t TargetProgress = 0;
    std::int32_t PreviousTargetProgress = 0;
    std::int32_t PreviousStageIndex = 0;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t TotalStages = 0;
    bool ShouldShowHolderBadge = false;
    const ::Game::VFXConfig* VFXConfig = nullptr;
    bool IsTutorialActive = false;
};

// The stage progress a staged event's button shows (the vase repair's and the plant growing's),
// read from the event's service.
template <class Service>
void FillStageProgress(EventStageProgress& model, const Service& service) {
    model.PreviousProgress = service.GetPreviousHolderProgress();
    model.CurrentProgress = service.GetCurrentLevelProgress();
    model.TargetProgress = service.GetTargetLevelProgress();
    model.PreviousStageIndex = service.GetPreviousHolderStage();
    model.PreviousTargetProgress = model.PreviousStageIndex < 0 ? 0 : service.GetStageTarget(model.PreviousStageIndex);
    model.CurrentStageIndex = service.GetCurrentStageIndex();
    model.TotalStages = service.TotalStageCount();
    model.ShouldShowHolderBadge = service.ShouldShowHolderBadge();
}

// The plant-growing event's button model.
struct BotanicButtonModel : BaseBadgeButtonModel, EventStageProgress {
    BotanicStatus Status = BotanicStatus::NotActive;
    Action OnAnimationPlay;
    Action OnNewBotanicAvailableSoundAction;
};

// The vase-repair event's button model.
struct KintsugiButtonModel : BaseBadgeButtonModel, EventStageProgress {
    KintsugiStatus Status = KintsugiStatus::InProgress;
    Action OnAnimationPlay;
    Action OnNewKintsugiAvailableSoundAction;
};

// The dash event's button model: the progress shown last time, now and to the end.
struct MatchaDashButtonModel : BaseBadgeButtonModel {
    std::int32_t ShowedProgress = 0;
    std::int32_t Progress = 0;
    std::int32_t TotalProgress = 0;
    Action OnAnimationPlay;
    const ::Game::VFXConfig* VFXConfig = nullptr;
};

// The dash button's colours: those of the ring buttons, as a type of its own.
struct MatchaDashButtonColorData : DailyLevelButtonColorData {
    using DailyLevelButtonColorData::DailyLevelButtonColorData;
};

}  // namespace Game
