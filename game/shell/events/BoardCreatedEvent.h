#pragma once

#include "framework/events/Event.h"

namespace Game {

// The board of the level is built. Its senders and followers: game/EVENTS.md.
struct BoardCreatedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
