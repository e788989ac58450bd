#pragma once

#include "game/ui/colors/ColorType.h"
#include "platform/engine/math/Color.h"

namespace Game {

class ColorProvider;
class SetService;

// The menu's colours: the current set's own colour of a slot (the entry of its colour table, with
// the set's alpha), or the colour provider's when the set has none or there is no current set. The
// colour provider does not read the sets' tables yet; the menu shows the set's palette meanwhile.
class MenuColors {
public:
    MenuColors() = delete;

    static Platform::Engine::Color Get(const SetService& sets, ColorProvider& colors, ColorType type);
    // The slot's key in a set's colour table ("MainMenuLevelButtonBg"); "" for an unused number.
    static const char* NameOf(ColorType type);
};

}  // namespace Game
