#pragma once

#include "framework/events/Event.h"

namespace Game {

// Asks the level logic to load the level and board ahead of the set-start step. Its senders and
// followers: game/EVENTS.md.
struct PreloadLevelEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
