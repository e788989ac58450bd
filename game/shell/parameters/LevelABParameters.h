#pragma once

#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The level variant served to the player: the resource suffix of normal levels and of daily levels
// (the arena uses none). Read from "level_ab_parameters".
struct LevelABParameters {
    std::string levelSuffix;
    std::string dailySuffix;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("levelSuffix", levelSuffix, Lanmere::Corvane::Tools::JsonAlias("LevelSuffix"));
        v("dailySuffix", dailySuffix, Lanmere::Corvane::Tools::JsonAlias("DailySuffix"));
    }
};

}  // namespace Game
