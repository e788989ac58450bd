#pragma once

#include <memory>
#include <vector>

#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class OrbVFXController;

// The hint tutorial's animation model: the button the orb flies to (its size scales the orb's
// path), the orb's parent and template, its three movement presets, the sounds, the actions that
// make the button pressable and reveal the panel text, the ring's ease, the rays and the glow under
// the button, and the animated background. The parts belong to the calling view.
struct HintTutorialAnimationModel : TutorialAnimationModel {
    Platform::Engine::RectTransform* hintButtonTargetRt = nullptr;
    Platform::Engine::RectTransform* orbParentRt = nullptr;
    const OrbVFXController* hintTutorialOrb = nullptr;
    CurvedAnimationPreset hintTutorialOrbMovePreset;
    CurvedAnimationPreset hintTutorialOrbMoveOutPreset;
    CurvedAnimationPreset hintTutorialOrbMoveInPreset;
    Action orbAppearSound;
    Action orbMoveSound;
    Action orbHitSound;
    Action buttonInteractableAction;
    Action animateTextFadeInAction;
    Platform::Engine::AnimationCurve orbGlowCurve;   // empty: in-out sine
    std::vector<Platform::Engine::Image*> hintRayImages;
    Platform::Engine::Image* hintBaseImage = nullptr;
    BackgroundAnimationService* backgroundAnimationService = nullptr;
};

// The hint tutorial's entrance: the button hidden, the fade in, then a glowing orb that comes from
// the left of the button along the move-in preset (its way in longer on a wider view, up to 1.5
// times the preset's from a width of 615 on), sends out its ring and leaves past the button's top
// right; the panel text at a quarter of the way in, the background's particles slowed at 1.85 s,
// the button revealed at 2.15 s whatever the way in lasts (its image and the glow under it scaling
// and fading in, the rays one after another, 0.13 s apart, each pushed out by 3 and back), its
// pulse at 2.8 s, and the button pressable once the orb and the reveal have both ended. The
// tutorial's closing speeds the particles up again (AnimateSpeedUp). Made for one run; the view
// keeps it alive with its sequence. Main thread only.
class HintTutorialAnimation : public TutorialAnimation {
public:
    static constexpr float WIDE_VIEW_WIDTH = 615.0f;
    static constexpr float PARTICLES_SLOW_AT = 1.85f;
    static constexpr float REVEAL_PLACED_AT = 1.65f;
    static constexpr float REVEAL_DELAY = 0.5f;
    static constexpr float PULSE_AT = 2.8f;
    static constexpr float TEXT_SHARE_OF_WAY_IN = 0.25f;
    static constexpr float RAY_FIRST = 0.1f;
    static constexpr float RAY_STEP = 0.13f;
    static constexpr float RAY_PUSH = 3.0f;
    static constexpr float RAY_PUSH_LEG = 0.75f;
    static constexpr float BUTTON_FADE = 0.6f;
    static constexpr float RAY_FADE = 0.4f;

    // The orb's way in: the preset's displacement time, stretched by half at most with the view's width.
    static float WayInDuration(float presetDuration, float viewWidth);

    Platform::Tween::Sequence AnimateHintTutorial(std::shared_ptr<HintTutorialAnimationModel> model);
    Platform::Tween::Sequence AnimateHintTutorialOrb(const std::shared_ptr<HintTutorialAnimationModel>& model, float duration);
    Platform::Tween::Sequence AnimateHintTutorialButtonReveal(const std::shared_ptr<HintTutorialAnimationModel>& model);
    void AnimateSpeedUp(const std::shared_ptr<HintTutorialAnimationModel>& model);

    // The orb of the last run while it lives.
    OrbVFXController* Orb() const { return _orb.Get(); }

private:
    Platform::Engine::ObjectRef<OrbVFXController> _orb;
};

}  // namespace Game
