#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by SerenityPopupViewController (to come); followed by MusicPlayerPopupViewController
// (to come). Registered by the menu scene.
struct MusicPlayerOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;          // called when the player closes
    std::function<void()> OnMusicClickedCallback;   // called when a track is picked
};

}  // namespace Game
