#pragma once

#include "framework/events/Event.h"

namespace Game {

// The menu scene's first screen is ready. Its senders and followers: game/EVENTS.md.
struct MenuSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
