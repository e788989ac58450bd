#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ProfileIntroductionPopupOpenedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
