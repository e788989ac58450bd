// Stand-in: decides the player's accuracy segment and hands it to the remote configuration (comes with the telemetry)
#pragma once

namespace Game {

// Stand-in of the helper that decides the player's accuracy segment at start and after each level
// and hands it to the remote-configuration facade. It decides nothing here, so the facade keeps
// its default segment; segmentation comes with the player telemetry.
class AccuracySegmentationHelper final {};

}  // namespace Game
