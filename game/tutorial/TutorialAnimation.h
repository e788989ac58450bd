#pragma once

#include <memory>

#include "game/presentation/BaseAnimation.h"
#include "platform/tween/Sequence.h"

namespace Game {

class OrbVFXController;
struct ExtraWordsTutorialAnimationModel;
struct ShuffleTutorialAnimationModel;
struct TutorialAnimationModel;

// The base of the tutorial animations: a plain object made for one use, given a fresh model, whose
// returned sequence the caller owns (an operation that returns nothing starts what it builds). It
// adds the steps several tutorials share: the speech bubble's entrance (8 units up, or down when
// reversed, into place while its parts fade in from 0 over 0.4 s), the presented button's reveal
// (shown, scaled from 0 to 1 over 0.6 s, its image to alpha 1 over 0.3 s), its pulse (an effect
// left under the button and registered under the tutorial's key, which the tutorial removes when it
// ends) and an orb's idle bob (6 units down and up on its first child, 0.6 s each way, without end).
// The shuffle and extra-word tutorials' timelines are here too. Main thread only.
class TutorialAnimation : public BaseUIAnimation {
public:
    static constexpr float BUBBLE_MOVE_DISTANCE = 8.0f;
    static constexpr float BUBBLE_FADE_DURATION = 0.4f;
    static constexpr float BUTTON_SCALE_DURATION = 0.6f;
    static constexpr float BUTTON_FADE_DURATION = 0.3f;
    static constexpr float ORB_IDLE_DISTANCE = 6.0f;
    static constexpr float ORB_IDLE_LEG = 0.6f;

    Platform::Tween::Sequence AnimateTutorialBubbleAppear(std::shared_ptr<TutorialAnimationModel> model, bool isReversed);
    Platform::Tween::Sequence AnimateTutorialButtonReveal(std::shared_ptr<TutorialAnimationModel> model);
    void AnimateTutorialButtonPulse(const std::shared_ptr<TutorialAnimationModel>& model);
    static Platform::Tween::Sequence AnimateOrbIdle(OrbVFXController* orb, float timeScale);

    // The model's start action; then, as asked, the button's pivot to its centre (kept in place on
    // screen) and the button image (and its icon, when there is one) to alpha 0.
    void TutorialButtonRevealOnStartCallback(bool pivotIsNotCentered, bool setAlphaToZero);
    // The model's start action; then, as asked, the bubble's body, arrow and button background to 0.
    void TutorialBubbleAnimationOnStartCallback(bool setAlphaToZero);

    TutorialAnimationModel* tutorialModel() const;
};

// The shuffle tutorial's entrance: the button hidden, a 0.2 s pause, the fade panel in, the button
// revealed (then lifted above the fade), and 0.3 s into the reveal the text and the pulse.
class ShuffleTutorialAnimation final : public TutorialAnimation {
public:
    static constexpr float START_PAUSE = 0.2f;
    static constexpr float TEXT_AFTER_REVEAL = 0.3f;

    Platform::Tween::Sequence AnimateShuffleTutorial(std::shared_ptr<ShuffleTutorialAnimationModel> model);
};

// The extra-word tutorial's entrance: the fade panel in, 1.25 s later the bubble down into place,
// then the pulse and the model's completion.
class ExtraWordsTutorialAnimation final : public TutorialAnimation {
public:
    static constexpr float BUBBLE_PAUSE = 1.25f;

    Platform::Tween::Sequence AnimateExtraWordsTutorialAnimation(std::shared_ptr<ExtraWordsTutorialAnimationModel> model);
};

}  // namespace Game
