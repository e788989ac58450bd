#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyPlayButtonTutorialController (to come), DailyQuestButtonTutorialController (to come)
// and ProfileButtonTutorialController (to come); followed by MenuButtonConnector. Registered
// app-wide.
struct ButtonTutorialCompletedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
