/*
 * Two plain records carry targets that differ by player segment: five stage levels per segment for
 * the vase and a single number per segment for koi. Each Describe hands its fields to the given
 * visitor under their JSON names, so a field added without a line there is not visited.
 * RemoteConfigController::GetSegmentationConfig reads the outer record anew on each call and may
 * return null.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The level progress needed for each of the five vase-repair stages.
struct KintsugiProgressConfig {
    std::int32_t Piece1 = 0;
    std::int32_t Piece2 = 0;
    std::int32_t Piece3 = 0;
    std::int32_t Piece4 = 0;
    std::int32_t Piece5 = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Piece1", Piece1);
        v("Piece2", Piece2);
        v("Piece3", Piece3);
        v("Piece4", Piece4);
        v("Piece5", Piece5);
    }
};

// Per-segment targets of the vase-repair (and plant-growing) and koi features, each on its own
// switch. Read from "segmentation_paramaters".
struct SegmentationParameters {
    bool IsKintsugiSegmentationActive = false;
    bool IsKoiSegmentationActive = false;
    // Empty until filled, which lets a consumer tell a segment without targets from one whose five
    // levels are all 0. Check it before use.
    std::optional<KintsugiProgressConfig> KintsugiProgressTop;
    std::optional<KintsugiProgressConfig> KintsugiProgressTopMid;
    std::optional<KintsugiProgressConfig> KintsugiProgressDefault;
    std::optional<KintsugiProgressConfig> KintsugiProgressLowMid;
    std::optional<KintsugiProgressConfig> KintsugiProgressLow;
    // Unlike the vase targets, these have a usable number without any remote value: 100 in the
    // middle, 20 more or less per segment step.
    std::int32_t KoiProgressTop = 140;
    std::int32_t KoiProgressTopMid = 120;
    std::int32_t KoiProgressDefault = 100;
    std::int32_t KoiProgressLowMid = 80;
    std::int32_t KoiProgressLow = 60;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsKintsugiSegmentationActive", IsKintsugiSegmentationActive);
        v("IsKoiSegmentationActive", IsKoiSegmentationActive);
        v("KintsugiProgressTop", KintsugiProgressTop);
        v("KintsugiProgressTopMid", KintsugiProgressTopMid);
        v("KintsugiProgressDefault", KintsugiProgressDefault);
        v("KintsugiProgressLowMid", KintsugiProgressLowMid);
        v("KintsugiProgressLow", KintsugiProgressLow);
        v("KoiProgressTop", KoiProgressTop);
        v("KoiProgressTopMid", KoiProgressTopMid);
        v("KoiProgressDefault", KoiProgressDefault);
        v("KoiProgressLowMid", KoiProgressLowMid);
        v("KoiProgressLow", KoiProgressLow);
    }
};

}  // namespace Game
