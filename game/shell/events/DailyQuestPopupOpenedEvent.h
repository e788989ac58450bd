#pragma once

#include "framework/events/Event.h"
#include "game/shell/types/SceneType.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct DailyQuestPopupOpenedEvent : Lanmere::Tandrel::Event {
    SceneType Scene{};           // the scene the popup opens in
    bool IsForcedOpen = false;   // opened by the game rather than by the player
};

}  // namespace Game
