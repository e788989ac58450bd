// Stand-in: answers each colour slot from the set's colour tables and the alpha configuration (comes with the UI kit)
#pragma once

#include <map>
#include <vector>

#include "game/ui/colors/ColorType.h"
#include "platform/engine/math/Color.h"

namespace Game {

// Stand-in of the colour provider, as far as the board uses it: a colour per slot (tests and the
// set service may set them) with a fixed fallback palette of our own for the gameplay slots, and
// the opacity of each alpha step. The per-set colour tables and the alpha configuration asset come
// with the UI kit. Records every slot asked for, in order.
class ColorProvider {
public:
    Platform::Engine::Color GetColor(ColorType type);
    // The slot's red, green and blue with the step's opacity.
    Platform::Engine::Color GetColor(ColorType type, Alpha alpha);
    static float AlphaOf(Alpha alpha);

    std::map<ColorType, Platform::Engine::Color> colors;   // overrides of the fallback palette
    std::vector<ColorType> asked;
};

}  // namespace Game
