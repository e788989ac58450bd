#pragma once

#include "framework/events/Event.h"

namespace Game {

// Asks the in-level save controller to write the save. No service sends it; followed by
// BaseInGameSaveDataController. Registered by the game scene and by the tutorial-level scene:
// separate channels, each service reaching the nearest one up its own context chain.
struct SaveGameEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
