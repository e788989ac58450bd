#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class RoundedButtonView;

// The look of a small rounded button of a card: its fill colour, the fill picture's pixel size and
// corner radius (stretched over the button) and the label's font size.
struct SmallRoundedButtonLook {
    Platform::Engine::Color fill{1, 1, 1, 1};
    int pictureWidth = 42;
    int pictureHeight = 14;
    int pictureRadius = 7;
    int fontSize = 14;
};

// A card's small rounded text button built in a template: `size` units centred at `position` in
// `parent`, taking touches on its whole rect (an almost transparent background), a rounded fill and
// an empty label over it.
RoundedButtonView& MakeSmallRoundedButton(Platform::Engine::GameObject& parent, const std::string& name, Platform::Engine::Vector2 position,
                                          Platform::Engine::Vector2 size, const SmallRoundedButtonLook& look);

}  // namespace Game
