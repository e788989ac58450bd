// Stand-in: runs the dash event: its schedule, race and rewards (comes with the seasonal events)
#pragma once

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the dash event's service (its schedule, race and rewards). It runs no event here;
// only its session registration is kept. The event comes with the seasonal events.
class MatchaDashService final : public SessionBoundService {};

}  // namespace Game
