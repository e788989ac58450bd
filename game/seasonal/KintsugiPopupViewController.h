// Stand-in: opens the vase-repair event's popup with its progress and rewards (comes with the seasonal events)
#pragma once

#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/ui/popups/RecordingPopupController.h"

namespace Game {

// Stand-in of the controller of the vase-repair event's popup, registered by the menu. It shows no
// popup: it records each KintsugiPopupOpenedEvent, and its Close fades the menu back in and raises
// KintsugiPopupClosedEvent, as the popup's closing will. The popup comes with the seasonal events.
class KintsugiPopupViewController final
    : public RecordingPopupController<KintsugiPopupOpenedEvent, KintsugiPopupClosedEvent> {};

}  // namespace Game
