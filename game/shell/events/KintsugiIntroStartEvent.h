#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct KintsugiIntroStartEvent : Lanmere::Tandrel::Event {
    std::function<void(bool)> OnBeforeIntroEnded;   // called before the intro ends
    bool IsFirstKintsugiUnlock = false;             // the feature is unlocked for the first time
};

}  // namespace Game
