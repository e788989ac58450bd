// Stand-in: holds the vase-repair event's vases and their pieces (comes with the seasonal events)
#pragma once

namespace Game {

// Stand-in of the vase-repair event's configuration asset (its vases and their pieces), held by
// the project context's template. Empty here; the event comes with the seasonal events.
struct KintsugiVaseConfig {};

}  // namespace Game
