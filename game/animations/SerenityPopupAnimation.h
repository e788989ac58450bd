// Stand-in: plays the calm view's controls' opening (comes with the screen animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

// What the calm view's opening moves (the buttons, texts, images and the preset come with the
// screen animations; the stand-in fades the controls' group).
struct SerenityPopupAnimationModel {
    Platform::Engine::CanvasGroup* controls = nullptr;
};

// Stand-in of the calm view's opening: the controls' group fades from 0 to 1 over 0.5 s.
class SerenityPopupAnimation {
public:
    static constexpr float OPENING_SECONDS = 0.5f;
    static Platform::Tween::Sequence AnimateSerenityPopupOpening(const SerenityPopupAnimationModel& model);
};

}  // namespace Game
