#pragma once

#include "framework/events/Event.h"

namespace Game {

// The board and wheel of a new level are built. Its senders and followers: game/EVENTS.md.
struct LevelBeginEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
