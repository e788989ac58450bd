// Stand-in: slides and fades the music player in and out (comes with the screen animations)
#pragma once

#include <functional>

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

// What the music player's animations move.
struct MusicPlayerPopupAnimationModel {
    Platform::Engine::RectTransform* animatedBg = nullptr;   // the player's panel
    FadeViewController* fadeView = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;    // the player's group
    std::function<void()> onStart;                            // when the closing starts
    std::function<void()> onComplete;                         // when the closing has ended
};

// Stand-in of the music player's animations: the opening fades the player's group in over 0.3 s;
// the closing calls onStart at once, fades the group out over 0.3 s and then calls onComplete. The
// slide comes with the screen animations.
class MusicPlayerPopupAnimation {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    static Platform::Tween::Sequence AnimateMusicPlayerPopupOpening(const MusicPlayerPopupAnimationModel& model);
    static Platform::Tween::Sequence AnimateMusicPlayerPopupClosing(const MusicPlayerPopupAnimationModel& model);
};

}  // namespace Game
