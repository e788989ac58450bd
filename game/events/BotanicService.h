// Stand-in: runs the plant-growing event: its schedule, growth and rewards (comes with the seasonal events)
#pragma once

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the plant-growing event's service (its schedule, growth and rewards). It runs no
// event here; only its session registration is kept. The event comes with the seasonal events.
class BotanicService final : public SessionBoundService {};

}  // namespace Game
