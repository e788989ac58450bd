#pragma once

#include "framework/events/Event.h"

namespace Game {

// Ends the highlight asked by the same requester. Sent by DailyQuestPopupViewController and
// MenuButtonConnector; followed by HighlighterPopupViewController (to come). Registered app-wide.
struct CancelHighlightEvent : Lanmere::Tandrel::Event {
    const void* Requester = nullptr;   // who asked for the highlight (identity only)
};

}  // namespace Game
