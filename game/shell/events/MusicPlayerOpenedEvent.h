#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct MusicPlayerOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;          // called when the player closes
    std::function<void()> OnMusicClickedCallback;   // called when a track is picked
};

}  // namespace Game
