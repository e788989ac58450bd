#pragma once

namespace Game {

// Stand-in of the player's segmentation by events and spending. It segments nothing here;
// segmentation comes with the player telemetry.
class SegmentationService final {};

}  // namespace Game
