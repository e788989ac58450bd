// Stand-in: signs in to the platform's game service and its saved games (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the platform's game service (sign-in and saved games). It signs in to nothing here;
// the platform's game services come with the profile screens.
class GooglePlayGamesService final {};

}  // namespace Game
