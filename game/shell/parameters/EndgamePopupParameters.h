#pragma once

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The end-of-level screen: whether its title shows, and its close delay in seconds. Read from
// "endgame_popup_parameters_dummy".
struct EndgamePopupParameters {
    bool titleVisible = false;
    float closeDelay = 0.0f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("titleVisible", titleVisible, Lanmere::Corvane::Tools::JsonAlias("TitleVisible"));
        v("closeDelay", closeDelay, Lanmere::Corvane::Tools::JsonAlias("CloseDelay"));
    }
};

}  // namespace Game
