#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by AdminPanelGameConnector; followed by BaseGameLogicController. Registered app-wide.
struct AdminLevelPassEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
