#pragma once

#include "framework/events/Event.h"

namespace Game {

// Ends the highlight asked by the same requester. Sent by DailyQuestPopupViewController and
// MenuButtonConnector; followed by HighlighterPopupViewController. Registered app-wide.
struct CancelHighlightEvent : Lanmere::Tandrel::Event {
    const void*
        Requester = nullptr;   // the object that asked for the highlight; compared by identity only
};

}  // namespace Game
