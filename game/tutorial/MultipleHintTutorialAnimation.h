#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/tutorial/HintTutorialAnimation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class Cell;
class MoonVFXController;
class OrbVFXController;
class VFXController;

// The multiple-hint tutorial's animation model, over the hint tutorial's: the orb's two path curves
// (the inherited orbGlowCurve shapes its glow's growth), the moon and the trails it drops, the
// parent they are made under, the tint of the panel behind the moon and the effect played on each
// hinted cell. The orb template is `tutorialOrb`, its movement preset `hintTutorialOrbMovePreset`
// and the button's reveal particle `tutorialButtonRevealParticle`. The parts belong to the view.
struct MultipleHintTutorialAnimationModel : HintTutorialAnimationModel {
    Platform::Engine::AnimationCurve orbMoveXCurve;   // empty: OutQuad
    Platform::Engine::AnimationCurve orbMoveYCurve;   // empty: OutQuad
    const OrbVFXController* tutorialOrb = nullptr;
    const MoonVFXController* moonVFX = nullptr;
    const OrbVFXController* moonTrailVFX = nullptr;
    const VFXController* hintCellVFX = nullptr;
    Platform::Engine::RectTransform* hintAnimationParent = nullptr;
    Platform::Engine::Color moonFadeColor{0, 0, 0, 0};
};

// The multiple-hint tutorial's entrance and its press. The entrance: the button hidden, the fade
// panel to 0.7 over 0.2 s (the tutorial's fade takes no taps), then an orb from (415, 330) to
// (-350, -160) of the view, bobbing without end, its glow swelling from 1 s; the moon rises at 2 s
// and the button is revealed at 3.8 s; once the orb's way is over the panel text, the button's
// pressability and its pulse, and then the game's time slows to 0.04 over 0.4 s (InSine), to stay so
// until AnimateSpeedUp. The press (AnimateButtonClickedOnTutorial, from the board's effect service
// with the hinted cells) fades the moon's highlights and panel and drops one trail per cell, 0.12 s
// apart, each reaching its cell 0.7 s into its fall and revealing it; the completion runs once,
// with the first; the moon fades away from 0.9 s and goes at the end. One instance per game or
// tutorial-level scene, shared by the tutorial's view and the board's effect service, so the press
// finds the moon the entrance raised; without one the trails fall from the world's middle and the
// cells are revealed all the same. Going with its scene while the time is slowed, it gives the game
// its time scale back. Main thread only.
class MultipleHintTutorialAnimation final : public HintTutorialAnimation {
public:
    static constexpr float FADE_ALPHA = 0.7f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr Platform::Engine::Vector2 ORB_START{415, 330};
    static constexpr Platform::Engine::Vector2 ORB_END{-350, -160};
    static constexpr float GLOW_AT = 1.0f;
    static constexpr float MOON_AT = 2.0f;
    static constexpr float REVEAL_AT = 3.8f;
    static constexpr float TRAIL_STAGGER = 0.12f;
    static constexpr float TRAIL_FALL = 0.7f;
    static constexpr float MOON_FADE_AWAY_AT = 0.9f;

    MultipleHintTutorialAnimation() = default;
    MultipleHintTutorialAnimation(const MultipleHintTutorialAnimation&) = delete;
    MultipleHintTutorialAnimation& operator=(const MultipleHintTutorialAnimation&) = delete;
    ~MultipleHintTutorialAnimation() override;

    Platform::Tween::Sequence AnimateMultipleHintTutorial(std::shared_ptr<MultipleHintTutorialAnimationModel> model);
    Platform::Tween::Sequence AnimateCustomFadePanelIn(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model);
    Platform::Tween::Sequence AnimateMultipleHintTutorialOrb(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model);
    void AnimateMoonIn(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model);
    void AnimateMultipleHintTutorialButtonReveal(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model);
    // The orb's endless bob on its first child: 6 up, 12 down, 6 up (0.3, 0.6 and 0.3 s).
    static Platform::Tween::Sequence AnimateMultipleHintOrbIdle(OrbVFXController* orb);
    Platform::Tween::Sequence AnimateButtonClickedOnTutorial(const std::vector<Cell*>& cellsToHint,
                                                             const std::function<void()>& onComplete);
    // The entrance completed if it still runs (so that no slowing comes after), then the time scale
    // back to the one saved when it slowed (over 0.01 s); nothing more when it never did.
    void AnimateSpeedUp(const std::shared_ptr<HintTutorialAnimationModel>& model);

    bool TimeSlowed() const { return _timeSlowed; }
    MoonVFXController* Moon() const { return _moonVFX.Get(); }
    OrbVFXController* TutorialOrb() const { return _tutorialOrb.Get(); }
    Platform::Engine::Vector2 MoonPosition() const { return _moonPosition; }

private:
    Platform::Tween::Sequence AnimateMoonTrail(Cell* cell, int index, const std::function<void()>& onComplete);
    void Keep(const Platform::Tween::Sequence& sequence) { _running.push_back(sequence); }

    Platform::Engine::ObjectRef<MoonVFXController> _moonVFX;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _highlight1;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _highlight2;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _moonHintBg;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _moonAnimationParent;
    Platform::Engine::Vector2 _moonPosition;
    const OrbVFXController* _moonVFXController = nullptr;   // the trails' template
    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> _hintAnimationParent;
    const VFXController* _hintCellVFX = nullptr;
    Platform::Engine::ObjectRef<OrbVFXController> _tutorialOrb;
    Platform::Tween::Sequence _entrance;
    bool _timeSlowed = false;
    // Every sequence this animation started, killed when it goes (their steps run on it).
    std::vector<Platform::Tween::Sequence> _running;
};

}  // namespace Game
