// Stand-in: segments the player by events and spending (comes with the telemetry)
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/parameters/SegmentationParameters.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

// The player's tier in the event segmentation: Top 0, TopMid 1, Default 2, LowMid 3, Low 4.
enum class SegmentTier { Top = 0, TopMid = 1, Default = 2, LowMid = 3, Low = 4 };

inline const char* SegmentTierName(SegmentTier tier) {
    switch (tier) {
        case SegmentTier::Top: return "Top";
        case SegmentTier::TopMid: return "TopMid";
        case SegmentTier::Default: return "Default";
        case SegmentTier::LowMid: return "LowMid";
        case SegmentTier::Low: return "Low";
    }
    return "Default";
}

// Stand-in of the player's segmentation by events and spending, as far as the weekly plant-growing
// and vase-repair events use it. The switch is the remote segmentation record's kintsugi switch
// (false without a record); the player stays in the Default tier, whose piece values give the
// vase-repair targets: stage 1 to 4 the second to fifth piece, any other stage the first. The
// week's re-tiering and completion marks are counted; tiering by spending comes with the telemetry.
class SegmentationService final {
public:
    bool IsKintsugiSegmentationActive() const {
        const auto parameters = RemoteConfigController::GetSegmentationConfig();
        return parameters != nullptr && parameters->IsKintsugiSegmentationActive;
    }
    bool IsBotanicSegmentationActive() const { return IsKintsugiSegmentationActive(); }
    SegmentTier GetKintsugiSegment() const { return SegmentTier::Default; }
    SegmentTier GetBotanicSegment() const { return SegmentTier::Default; }

    std::int32_t GetKintsugiStageProgress(std::int32_t stageIndex) const {
        const auto parameters = RemoteConfigController::GetSegmentationConfig();
        if (parameters == nullptr || !parameters->KintsugiProgressDefault.has_value()) return 0;
        const KintsugiProgressConfig& pieces = *parameters->KintsugiProgressDefault;
        switch (stageIndex) {
            case 1: return pieces.Piece2;
            case 2: return pieces.Piece3;
            case 3: return pieces.Piece4;
            case 4: return pieces.Piece5;
            default: return pieces.Piece1;
        }
    }

    void CheckBotanicSegment() { ++botanicSegmentChecks; }
    void CheckKintsugiSegment() { ++kintsugiSegmentChecks; }
    void OnBotanicEventCompleted() { ++botanicEventsCompleted; }
    void OnKintsugiEventCompleted() { ++kintsugiEventsCompleted; }

    int botanicSegmentChecks = 0;     // CheckBotanicSegment calls
    int kintsugiSegmentChecks = 0;    // CheckKintsugiSegment calls
    int botanicEventsCompleted = 0;   // OnBotanicEventCompleted calls
    int kintsugiEventsCompleted = 0;  // OnKintsugiEventCompleted calls
};

}  // namespace Game
