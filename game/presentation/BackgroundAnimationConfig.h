// Stand-in: holds the timings and curves of a background change (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the background animations' configuration asset (timings and curves of a background
// change), held by the project context's template. Empty here; the animations come with the
// presentation layer.
struct BackgroundAnimationConfig {};

}  // namespace Game
