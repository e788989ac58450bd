#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ProfileService (to come); followed by ProfileButtonController. Registered
// app-wide.
struct AvatarUpdatedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
