#pragma once

#include <string>
#include <vector>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ExtraWordPopupOpenEvent : Lanmere::Tandrel::Event {
    std::vector<std::string> ExtraWords;   // the extra words found in the level
};

}  // namespace Game
