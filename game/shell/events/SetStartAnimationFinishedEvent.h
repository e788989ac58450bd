#pragma once

#include "framework/events/Event.h"

namespace Game {

// The set-start step of the game scene has ended. Its senders and followers: game/EVENTS.md.
struct SetStartAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
