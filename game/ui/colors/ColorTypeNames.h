#pragma once

#include <span>

#include "game/ui/colors/ColorType.h"

namespace Game {

// The names of the colour slots and alpha steps as the configuration assets write them (the
// enumerators' own names: "LightPrimary", "Alpha30"), and every slot and step in value order. An
// unknown value has the empty name.
class ColorTypeNames {
public:
    ColorTypeNames() = delete;

    static const char* NameOf(ColorType type);
    static const char* NameOf(Alpha alpha);
    // The 37 colour slots (10 and 11 do not exist) and the 13 alpha steps.
    static std::span<const ColorType> ColorTypes();
    static std::span<const Alpha> Alphas();
};

}  // namespace Game
