#pragma once

#include <cstdint>
#include <string>

#include "game/shell/types/KintsugiStatus.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// What the menu's vase button showed last.
struct KintsugiHolderRuntimeData {
    std::int32_t LastShownLevelProgress = 0;
    std::int32_t LastShownStageIndex = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastShownLevelProgress", LastShownLevelProgress);
        v("LastShownStageIndex", LastShownStageIndex);
    }
};

// The vase-repair event's stored record under "kintsugiRuntimeData" (domain "Default"): the
// week's intro flag, the completed count carried from event to event, the stage and level progress
// now and as the popup last showed them, whether the vase is the tutorial one, the end instant as
// "MM/dd/yyyy HH:mm:ss", the status by its number and the last stage's one claim.
struct KintsugiRuntimeData {
    bool IsIntroSeen = false;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t PreviousStageIndex = 0;
    std::int32_t CompletedKintsugiCount = 0;
    bool IsNewPlayer = false;
    std::int32_t CurrentLevelProgress = 0;
    std::int32_t PreviousLevelProgress = 0;
    std::string KintsguEndDate;
    KintsugiStatus Status = KintsugiStatus::InProgress;
    bool IsEventRewardClaimed = false;
    KintsugiHolderRuntimeData HolderRuntimeData;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsIntroSeen", IsIntroSeen);
        v("CurrentStageIndex", CurrentStageIndex);
        v("PreviousStageIndex", PreviousStageIndex);
        v("CompletedKintsugiCount", CompletedKintsugiCount);
        v("IsNewPlayer", IsNewPlayer);
        v("CurrentLevelProgress", CurrentLevelProgress);
        v("PreviousLevelProgress", PreviousLevelProgress);
        v("KintsguEndDate", KintsguEndDate);
        v("Status", Status);
        v("IsEventRewardClaimed", IsEventRewardClaimed);
        v("HolderRuntimeData", HolderRuntimeData);
    }
};

}  // namespace Game
