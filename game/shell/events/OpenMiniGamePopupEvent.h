#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Opens the mini-game popup. Made empty; the sender sets the two callbacks afterwards. Its senders
// and followers: game/EVENTS.md.
struct OpenMiniGamePopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;   // called when the popup has closed
    std::function<void()> OnStageEntered;    // called when the player enters a stage
};

}  // namespace Game
