#pragma once

#include "framework/events/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

// The letter wheel is built and placed. Its senders and followers: game/EVENTS.md.
struct WheelCreatedEvent : Lanmere::Tandrel::Event {
    float WheelHeightWidthDifference = 0.0f;    // how much taller than wide the wheel area is
    Platform::Engine::Vector2 WheelAnchorMax;   // the wheel's upper anchor
};

}  // namespace Game
