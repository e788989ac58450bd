#pragma once

#include "framework/events/Event.h"

namespace Game {

class ISaveData;
struct Level;

// A level is about to start: raised by the level logic before the board and wheel are built. Its
// senders and followers: game/EVENTS.md.
struct NewGameEvent : Lanmere::Tandrel::Event {
    ::Game::Level* Game = nullptr;   // the level about to start; owned by the level logic
    ISaveData* saveData = nullptr;   // the level's in-level save; owned by the level logic
};

}  // namespace Game
