#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct OpenKoiSelectionPopupEvent : Lanmere::Tandrel::Event {
    std::function<void(std::int32_t)> OnCloseCallback;   // called with the chosen fish
};

}  // namespace Game
