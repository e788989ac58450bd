// Stand-in: runs the plant-growing event: its schedule, growth and rewards (comes with the seasonal events)
#pragma once

#include "game/seasonal/StagedEventService.h"
#include "game/shell/types/BotanicStatus.h"

namespace Game {

// Stand-in of the plant-growing event's service (its schedule, growth and rewards). It runs no event
// here: StagedEventService holds the settable values the menu's button and its force-open ask; the
// status starts NotActive. The event comes with the seasonal events.
class BotanicService final : public StagedEventService<BotanicStatus> {};

}  // namespace Game
