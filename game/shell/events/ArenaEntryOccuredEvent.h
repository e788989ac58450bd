#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ArenaService; followed by PublicRelationsService. Registered app-wide.
struct ArenaEntryOccuredEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
