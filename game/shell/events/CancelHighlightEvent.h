#pragma once

#include "framework/events/Event.h"

namespace Game {

// Ends the highlight asked by the same requester. Its senders and followers: game/EVENTS.md.
struct CancelHighlightEvent : Lanmere::Tandrel::Event {
    const void* Requester = nullptr;   // who asked for the highlight (identity only)
};

}  // namespace Game
