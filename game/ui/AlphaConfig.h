// Stand-in: holds the opacity of each alpha step (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the alpha configuration asset (the opacity of each alpha step), held by the project
// context's template. The colour provider's fixed steps answer for it here; the asset comes with
// the UI kit.
struct AlphaConfig {};

}  // namespace Game
