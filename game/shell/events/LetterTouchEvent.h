#pragma once

#include "framework/events/Event.h"

namespace Game {

// A letter of the wheel was touched. Its senders and followers: game/EVENTS.md.
struct LetterTouchEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
