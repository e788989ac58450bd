#pragma once

#include "framework/events/Event.h"
#include "platform/engine/math/Vector3.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct HintRainHitPositionsEvent : Lanmere::Tandrel::Event {
    Platform::Engine::Vector3 CenterPosition;   // world position of the centre hit
    Platform::Engine::Vector3 EdgePosition;     // world position of the edge hit
};

}  // namespace Game
