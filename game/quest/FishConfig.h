// The koi collection's catalogue: one entry per koi, in order (a koi's id is its row, from 0)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Platform::Engine {
class Resources;
}  // namespace Platform::Engine

namespace Game {

// One koi of the catalogue.
struct FishDatum {
    std::int32_t FishId = 0;

    FishDatum() = default;
    // The requirement is read by the import but not kept: requirements come from the remote
    // parameters.
    FishDatum(std::int32_t /*requiredProgress*/, std::int32_t fishId) : FishId(fishId) {}

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("FishId", FishId);
    }
};

// The koi the player earns one at a time with the daily quests' tokens, in catalogue order. Koi 1
// and 2 are the yin-yang pair. A configuration asset held by the project context, read from the
// packaged "Koi/FishConfig".
struct FishConfig {
    static constexpr std::int32_t YIN_KOI_FISH_ID = 1;
    static constexpr std::int32_t YANG_KOI_FISH_ID = 2;
    static constexpr const char* RESOURCE_PATH = "Koi/FishConfig";

    std::vector<FishDatum> fishes;

    std::int32_t FishCount() const { return static_cast<std::int32_t>(fishes.size()); }
    const FishDatum& GetFishDatum(std::int32_t index) const { return fishes.at(static_cast<std::size_t>(index)); }
    static std::string GetKoiNameKey(std::int32_t fishId) { return "KoiName" + std::to_string(fishId); }
    static std::string GetKoiDescriptionKey(std::int32_t fishId) { return "KoiDesc" + std::to_string(fishId); }

    // The authoring-time import from a sheet's first grid (one row per koi, header excluded): the
    // third cell of each row must be an integer (std::invalid_argument otherwise, naming the row);
    // each row becomes a koi whose id is the row's index.
    void ParseData(const std::vector<std::vector<std::string>>& rows);

    static FishConfig Load(const Platform::Engine::Resources& resources);

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("fishes", fishes);
    }
};

}  // namespace Game
