#pragma once

#include "framework/events/Event.h"

namespace Game {

// The game scene's first screen is ready. Its senders and followers: game/EVENTS.md.
struct GameSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
