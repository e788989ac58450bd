// Stand-in: holds the koi fishes' animation skeletons (comes with the quests)
#pragma once

namespace Game {

// Stand-in of the koi fishes' animation skeletons (a configuration asset held by the project
// context's template). Empty here; the koi pond comes with the daily quest and koi collection.
struct FishSkeletonConfig {};

}  // namespace Game
