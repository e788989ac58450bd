#pragma once

#include "framework/events/Event.h"

namespace Game {

// The chapter set has changed. Its senders and followers: game/EVENTS.md.
struct SetChangeCompletedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
