#pragma once

#include <cstdint>
#include <string>

#include "game/shell/types/BotanicStatus.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// What the menu's plant button showed last.
struct BotanicHolderRuntimeData {
    std::int32_t LastShownLevelProgress = 0;
    std::int32_t LastShownStageIndex = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastShownLevelProgress", LastShownLevelProgress);
        v("LastShownStageIndex", LastShownStageIndex);
    }
};

// The plant-growing event's stored record under "botanicRuntimeData" (domain "Default"): the
// intro's flag and the completed count carried from event to event, the stage and level progress
// now and as the popup last showed them, whether the plant is the tutorial one, the end instant as
// "MM/dd/yyyy HH:mm:ss", the status by its number and the last stage's one claim.
struct BotanicRuntimeData {
    bool IsIntroSeen = false;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t PreviousStageIndex = 0;
    std::int32_t CompletedBotanicCount = 0;
    bool IsNewPlayer = false;
    std::int32_t CurrentLevelProgress = 0;
    std::int32_t PreviousLevelProgress = 0;
    std::string BotanicEndDate;
    BotanicStatus Status = BotanicStatus::NotActive;
    bool IsEventRewardClaimed = false;
    BotanicHolderRuntimeData HolderRuntimeData;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsIntroSeen", IsIntroSeen);
        v("CurrentStageIndex", CurrentStageIndex);
        v("PreviousStageIndex", PreviousStageIndex);
        v("CompletedBotanicCount", CompletedBotanicCount);
        v("IsNewPlayer", IsNewPlayer);
        v("CurrentLevelProgress", CurrentLevelProgress);
        v("PreviousLevelProgress", PreviousLevelProgress);
        v("BotanicEndDate", BotanicEndDate);
        v("Status", Status);
        v("IsEventRewardClaimed", IsEventRewardClaimed);
        v("HolderRuntimeData", HolderRuntimeData);
    }
};

}  // namespace Game
