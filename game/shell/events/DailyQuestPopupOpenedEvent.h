#pragma once

#include "framework/events/Event.h"
#include "game/shell/types/SceneType.h"

namespace Game {

// Sent by MenuButtonConnector; followed by DailyQuestPopupViewController. Registered by the menu
// scene and by the game scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct DailyQuestPopupOpenedEvent : Lanmere::Tandrel::Event {
    SceneType Scene{};           // the scene the popup opens in
    bool IsForcedOpen = false;   // opened by the game rather than by the player
};

}  // namespace Game
