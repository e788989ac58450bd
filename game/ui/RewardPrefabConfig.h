// Stand-in: holds the templates of the reward views (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the reward views' template catalogue (a configuration asset held by the project
// context's template). Empty here; reward views come with the UI kit.
struct RewardPrefabConfig {};

}  // namespace Game
