#pragma once

#include "framework/events/Event.h"

namespace Game {

// The finger left the wheel: the word being formed was handed over and released. Its senders and
// followers: game/EVENTS.md.
struct LetterUntouchEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
