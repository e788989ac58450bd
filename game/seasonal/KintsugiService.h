// Stand-in: runs the vase-repair event: its schedule, progress and rewards (comes with the seasonal events)
#pragma once

#include "game/seasonal/StagedEventService.h"
#include "game/shell/types/KintsugiStatus.h"

namespace Game {

// Stand-in of the vase-repair event's service (its schedule, progress and rewards). It runs no event
// here: StagedEventService holds the settable values the menu's button and its force-open ask; the
// status starts InProgress. The event comes with the seasonal events.
class KintsugiService final : public StagedEventService<KintsugiStatus> {};

}  // namespace Game
