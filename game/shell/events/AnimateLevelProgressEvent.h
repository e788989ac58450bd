#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by PublicRelationsService; followed by MenuButtonConnector. Registered app-wide.
struct AnimateLevelProgressEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
