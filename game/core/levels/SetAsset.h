#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/levels/SubSetDatum.h"
#include "game/ui/colors/ColorConfig.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One chapter of consecutive levels ("Sets/English/English12"), or the arena, daily or fallback
// set: its name and slogan text keys, its backgrounds, its colour table and ambient track, and its
// size. The set holds subSetLevelCount x subSetData.size() levels from levelStartIndex on.
// ambientTrack names the set's ambient track asset, which the sound side loads by that name.
struct SetAsset {
    std::int32_t id = 0;
    std::string setNameTextKey;
    std::string descriptionTextKey;
    std::string background;
    std::string backgroundLowRes;   // "" when the set has none
    ColorConfig colorConfig;
    std::string ambientTrack;
    std::vector<SubSetDatum> subSetData;
    std::int32_t subSetLevelCount = 0;
    std::int32_t levelStartIndex = 0;

    std::int32_t LevelCount() const { return subSetLevelCount * static_cast<std::int32_t>(subSetData.size()); }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("id", id);
        v("setNameTextKey", setNameTextKey);
        v("descriptionTextKey", descriptionTextKey);
        v("background", background);
        v("backgroundLowRes", backgroundLowRes);
        v("colorConfig", colorConfig);
        v("ambientTrack", ambientTrack);
        v("subSetData", subSetData);
        v("subSetLevelCount", subSetLevelCount);
        v("levelStartIndex", levelStartIndex);
    }
};

}  // namespace Game
