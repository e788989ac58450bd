#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyPlayButtonTutorialController, DailyQuestButtonTutorialController and
// ProfileButtonTutorialController; followed by MenuButtonConnector. Registered app-wide.
struct ButtonTutorialCompletedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
