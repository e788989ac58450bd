#pragma once

#include "platform/engine/math/Color.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextMap.h"

namespace Game {

// A set's colour table: one colour (with its own alpha) per colour slot, keyed by the slot's
// ColorType name ("LightPrimary", "GameplayWheelBg" …), since the SDK's JSON keeps only maps with
// text keys; the slots keep the set file's order. Colours are written "#RRGGBBAA".
struct ColorConfig {
    Lanmere::Corvane::Tools::TextMap<Platform::Engine::Color> setColorDictionary;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("setColorDictionary", setColorDictionary);
    }
};

}  // namespace Game
