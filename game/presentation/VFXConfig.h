// Stand-in: holds the particle templates of the game's effects (comes with the presentation)
#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Game {

// Stand-in of the effect catalogue (a configuration asset of the project context's template), as
// far as the board and the buttons hand it on: the hint indicators and the rewarded-tile animation
// take it, and the button views take the ripple effect's template from it (a UI object the ripple
// animation copies under the button; none here, so ripples animate without a picture). The other
// particle templates come with the presentation layer. The templates are not owned.
struct VFXConfig {
    const Platform::Engine::GameObject* buttonRippleVFXController = nullptr;
};

}  // namespace Game
