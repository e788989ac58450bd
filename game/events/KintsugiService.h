// Stand-in: runs the vase-repair event: its schedule, progress and rewards (comes with the seasonal events)
#pragma once

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the vase-repair event's service (its schedule, progress and rewards). It runs no
// event here; only its session registration is kept. The event comes with the seasonal events.
class KintsugiService final : public SessionBoundService {};

}  // namespace Game
