#pragma once

#include "game/ui/colors/ColorType.h"

namespace Game {

// The toggle's colours as colour slots and alpha steps, off and on.
struct ToggleButtonColors {
    struct Slot {
        ColorType type;
        Alpha alpha;
    };
    struct State {
        Slot background;   // the background-colour image
        Slot icon;
        Slot title;        // the title label (buttonText)
        Slot stateLabel;   // the state label (toggleText)
    };

    static constexpr State Off{{ColorType::LightHighContrastPrimary, Alpha::Alpha60},
                               {ColorType::DarkPrimary, Alpha::Alpha100},
                               {ColorType::LightOnPrimary, Alpha::Alpha100},
                               {ColorType::DarkPrimary, Alpha::Alpha80}};
    static constexpr State On{{ColorType::DarkPrimary, Alpha::Alpha100},
                              {ColorType::LightPrimary, Alpha::Alpha80},
                              {ColorType::DarkOnPrimary, Alpha::Alpha100},
                              // Opaque: at 60 % the small state line is too faint on the dark fill.
                              {ColorType::DarkOnPrimary, Alpha::Alpha100}};
};

}  // namespace Game
