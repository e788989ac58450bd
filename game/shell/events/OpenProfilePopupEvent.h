#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct OpenProfilePopupEvent : Lanmere::Tandrel::Event {
    bool IsFromIntro = false;   // opened from the profile introduction
};

}  // namespace Game
