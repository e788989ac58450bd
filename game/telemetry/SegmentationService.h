// Stand-in: segments the player by events and spending (comes with the telemetry)
#pragma once

namespace Game {

// Stand-in of the player's segmentation by events and spending. It segments nothing here;
// segmentation comes with the player telemetry.
class SegmentationService final {};

}  // namespace Game
