// Stand-in: holds the koi collection's fish catalogue (comes with the quests)
#pragma once

namespace Game {

// Stand-in of the koi collection's fish catalogue (a configuration asset held by the project
// context's template). Empty here; the koi pond comes with the daily quest and koi collection.
struct FishConfig {};

}  // namespace Game
