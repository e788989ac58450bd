#pragma once

#include "framework/events/Event.h"

namespace Game {

// Asks the in-level save controller to write the save. Its senders and followers: game/EVENTS.md.
struct SaveGameEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
