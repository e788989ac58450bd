#pragma once

#include <memory>
#include <string>

#include "game/shell/events/ItemType.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

// One reward row of a tooltip, as its owner describes it: the icon and its colour, the amount as
// text, and the reward's kind (IsCoin for coins).
struct TooltipRewardData {
    std::shared_ptr<Platform::Engine::Sprite> Icon;
    std::string AmountText;
    bool IsCoin = false;
    Platform::Engine::Color ImageColor;
    ::Game::ItemType ItemType{};
};

}  // namespace Game
