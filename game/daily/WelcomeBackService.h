// Stand-in: rewards a player who returns after days away (comes with the daily puzzle)
#pragma once

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the welcome-back rewards for a player who returns after days away. It grants nothing
// here; only its session registration is kept. The rewards come with the daily puzzle and
// retention screens.
class WelcomeBackService final : public SessionBoundService {};

}  // namespace Game
