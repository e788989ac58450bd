// Stand-in: grants the loot whose claim was skipped when the app closed (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the manager of loot whose claim was skipped (granted goods that never reached the
// claim popup because the app was closed), registered in the loader scene. It grants nothing here;
// the claim flow comes with the economy screens.
class SkippedLootManager final {};

}  // namespace Game
