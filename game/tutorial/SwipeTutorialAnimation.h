#pragma once

#include <memory>
#include <vector>

#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class OrbVFXController;


// The swipe tutorial's animation model: the trail that follows the orb and then the hand, the orb's
// parent (the panel), the hand, its image and the swipe view's own area, the orb template, the
// orb's presets, the paths (the orb's in the panel's space, the hand's in world space) and the
// actions it plays at its steps. The parts belong to the swipe view.
struct SwipeTutorialAnimationModel : TutorialAnimationModel {
    Platform::Engine::GameObject* swipeTrail = nullptr;
    Platform::Engine::RectTransform* orbParentRt = nullptr;
    Platform::Engine::RectTransform* tutorialHandRt = nullptr;
    Platform::Engine::Image* tutorialHandImage = nullptr;
    const OrbVFXController* hintTutorialOrb = nullptr;
    CurvedAnimationPreset orbMovePreset;
    CurvedAnimationPreset orbMovePreset2;
    CurvedAnimationPreset swipeTutorialInPreset;
    std::vector<Platform::Engine::Vector3> wheelSwipePath;
    std::vector<Platform::Engine::Vector3> orbSwipePath;
    Action startHandAnimationCallback;
    Action tutorialEntryOrOverlaySound;
    Action tutorialIntroSweepSoundCallback;
    Action firstTextFadeInAction;
    Action firstTextFadeOutAction;
};

// The swipe tutorial's two timelines. The orb run: after 0.15 s an orb comes in from (-W/1.8,
// -W/6) of the panel (W the view's width) to the orb path's first point, sweeps along the text to
// its second point (with the text's reveal and the sweep sound), starts the hand 0.65 s later and
// flies off W/2 to the right, then hides with the trail. The hand loop (4.13 s, without end): the
// hand shows on the first letter over 0.25 s, presses (1.2 to 0.8), moves to the second and the
// third letter in 1 s each with the trail behind it, lifts back to 1.2, fades out over 0.13 s and
// rests 1.2 s. Only the first two orb points and the first three letters are used (a shorter hand
// path repeats its last point; an empty one gives an empty sequence). Main thread only.
class SwipeTutorialAnimation final : public TutorialAnimation {
public:
    static constexpr float ORB_START_DELAY = 0.15f;
    static constexpr float ORB_TRAIL_DURATION = 0.15f;
    static constexpr float ORB_IDLE_TIME_SCALE = 1.1f;
    static constexpr float SWEEP_SHARE = 0.85f;
    static constexpr float HAND_START_AFTER_SWEEP = 0.65f;
    static constexpr float HAND_LOOP_DURATION = 4.13f;

    Platform::Tween::Sequence AnimateSwipeTutorial(std::shared_ptr<SwipeTutorialAnimationModel> model);
    Platform::Tween::Sequence AnimateSwipeTutorialHand(std::shared_ptr<SwipeTutorialAnimationModel> model);

    // The orb of the last run (tests).
    OrbVFXController* Orb() const;

private:
    Platform::Tween::Sequence OrbSequence(const std::shared_ptr<SwipeTutorialAnimationModel>& model);

    Platform::Engine::ObjectRef<OrbVFXController> _orb;
};

}  // namespace Game
