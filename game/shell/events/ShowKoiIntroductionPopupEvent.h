#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ShowKoiIntroductionPopupEvent : Lanmere::Tandrel::Event {
    std::int32_t FishId = 0;                 // the fish introduced
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
