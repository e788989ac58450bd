#pragma once

#include <memory>

#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class BaseDoubleIconButtonView;
class ColorProvider;
class OrbVFXController;
class VFXController;

// What the menu-button tutorials hand their orb: the button's side (a left-side button has the orb
// come from the right and leave to the left), whether the tutorial was forced open (the highlight
// then starts with the orb), the button view and its parts, the orb and reveal templates, the
// colours, the ring's curve, the sounds, the orb's way in and out, the button's own intro and the
// animated background; with `overrideButtonAlpha` the button's images keep the alphas the view left
// them. `buttonColor` is written by the animation: the button image's colour before it.
struct OrbTutorialAnimationModel : TutorialAnimationModel {
    bool isButtonLeftAligned = true;
    bool isForced = false;
    Action highlightStartCallback;
    BaseDoubleIconButtonView* button = nullptr;
    const OrbVFXController* tutorialOrb = nullptr;
    const VFXController* buttonRevealVFX = nullptr;
    Platform::Engine::RectTransform* buttonRt = nullptr;
    Platform::Engine::CanvasGroup* buttonCanvasGroup = nullptr;
    Platform::Engine::Image* buttonImage = nullptr;
    Platform::Engine::Image* buttonBackIconImage = nullptr;
    Platform::Engine::Image* buttonFrontIconImage = nullptr;
    const ColorProvider* colorProvider = nullptr;
    Platform::Engine::AnimationCurve orbGlowCurve;   // empty: in-out sine
    Platform::Engine::Color buttonColor;
    Action orbEnterSound;
    Action orbMoveSound;
    Action orbHitSound;
    Action orbAppearSound;
    CurvedAnimationPreset tutorialOrbInAnimationPreset;
    CurvedAnimationPreset tutorialOrbOutAnimationPreset;
    Action buttonIntroAction;
    BackgroundAnimationService* backgroundAnimationService = nullptr;
    bool overrideButtonAlpha = false;
};

// The guidance of the menu-button tutorials: the button is readied (its group's tweens stopped, at
// full alpha, in the pressed top-bar colour, at scale 1), the fade comes in and the background's
// particles slow down; a glowing orb comes in from a tutorial-width beside the button, circles past
// it with its ring swelling, and leaves 70 to the other side, where it is destroyed with the hit
// sound; at 1.9 s the button plays its own intro, at 4.5 s the fade goes and the particles speed up
// again, and at 4.6 s the model's completion runs, whatever the presets' durations. Main thread only.
class OrbButtonTutorialAnimation final : public TutorialAnimation {
public:
    static constexpr float REVEAL_AT = 1.9f;
    static constexpr float FADE_OUT_AT = 4.5f;
    static constexpr float COMPLETE_AT = 4.6f;
    static constexpr float ORB_START_DY = -30.0f;
    static constexpr float ORB_PASS_X = 25.0f;
    static constexpr float ORB_PASS_Y = 30.0f;
    static constexpr float ORB_EXIT_X = 70.0f;
    static constexpr float ORB_EXIT_Y = -25.0f;
    static constexpr float RING_AT = 0.5f;
    static constexpr float RING_SCALE = 12.0f;
    static constexpr float RING_SECONDS = 2.5f;
    static constexpr float REVEAL_EFFECT_AT = 1.05f;

    // Builds and starts the whole tutorial; the sequence is handed back to be kept or killed.
    Platform::Tween::Sequence AnimateOrbButtonTutorial(std::shared_ptr<OrbTutorialAnimationModel> model);
    Platform::Tween::Sequence AnimateTutorialOrb(const std::shared_ptr<OrbTutorialAnimationModel>& model);
    Platform::Tween::Sequence AnimateButtonReveal(const std::shared_ptr<OrbTutorialAnimationModel>& model);
    static void InitializeButtons(OrbTutorialAnimationModel& model);
};

}  // namespace Game
