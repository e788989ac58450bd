// Stand-in: opens the plant-growing event's popup with its progress and rewards (comes with the seasonal events)
#pragma once

#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/ui/popups/RecordingPopupController.h"

namespace Game {

// Stand-in of the controller of the plant-growing event's popup, registered by the menu. It shows no
// popup: it records each BotanicPopupOpenedEvent, and its Close fades the menu back in and raises
// BotanicPopupClosedEvent, as the popup's closing will. The popup comes with the seasonal events.
class BotanicPopupViewController final
    : public RecordingPopupController<BotanicPopupOpenedEvent, BotanicPopupClosedEvent> {};

}  // namespace Game
