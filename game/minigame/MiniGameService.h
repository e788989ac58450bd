// Stand-in: runs the memory-match mini-game: its stages, temple stones and gift boxes (comes with the mini-game)
#pragma once

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the memory-match mini-game's service (its stages, temple stones and gift boxes). It
// runs no game here; only its session registration is kept. The mini-game comes with its own
// screens.
class MiniGameService final : public SessionBoundService {};

}  // namespace Game
