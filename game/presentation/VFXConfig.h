// Stand-in: holds the particle templates of the game's effects (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the effect catalogue (a configuration asset of the project context's template), as
// far as the board hands it on: the hint indicators and the rewarded-tile animation take it. The
// particle templates come with the presentation layer.
struct VFXConfig {};

}  // namespace Game
