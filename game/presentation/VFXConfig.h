// Stand-in: holds the particle templates of the game's effects (comes with the presentation)
#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Game {

// Stand-in of the effect catalogue (a configuration asset of the project context's template), as
// far as the board and the buttons hand it on: the hint indicators and the rewarded-tile animation
// take it, and the button views take the ripple effect's template from it (a UI object the ripple
// animation copies under the button; none here, so ripples animate without a picture) and the
// extra-words button's invalid-press pulses (the progressive one while the extra-words rewards are
// on), the pulse a menu button's intro leaves under it and the event holders' halo and stars. The
// other particle templates come with the presentation layer. The templates are not owned.
struct VFXConfig {
    const Platform::Engine::GameObject* buttonRippleVFXController = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationSinglePulseVFXController = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationSinglePulseVFXControllerProgressive = nullptr;
    const Platform::Engine::GameObject* menuButtonPulseVFXController = nullptr;
    const Platform::Engine::GameObject* holderHighlightHaloVFX = nullptr;
    const Platform::Engine::GameObject* holderHighligtStarsVFX = nullptr;
};

}  // namespace Game
