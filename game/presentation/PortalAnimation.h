#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/presentation/EndgameAnimation.h"
#include "platform/tween/Sequence.h"

namespace Game {

class FadeViewController;
class VFXController;
struct PortalAnimationModel;

// The portal of the normal level-end screen: two discs and a progress ring that fills from the set's
// old to its new progress while a glowing marker ring and the screen's progress effect travel round
// it (clockwise, the effect's container turned by -360 degrees per unit of progress); when a set is
// finished the portal completes (an absorb glow flares, the idle swirl shows, the fade panel takes the
// maskable material) or, after a skip, completes at once. The marker's material carries
// "_EmissionPower", which the display turns into the marker's glow. After SetProgressSkipped (or a
// skipped completion) the progress sequence's later callbacks leave the progress effect alone. One
// instance serves a screen; the shine sequence cached by the progress is stopped by a later uncached
// shine. Main thread only.
class PortalAnimation : public EndgameAnimation {
public:
    static constexpr const char* progressMatProperty = "_EmissionPower";
    static constexpr const char* _SourceGlowDissolveFade = "_SourceGlowDissolveFade";

    PortalAnimationModel* portalAnimationModel() const;

    // The step's duration: 1.25 s for a gain of 1 or more, 0.75 s from 0.25, else 0.5 s.
    static float ProgressStepDuration(float portalProgressStep);

    Platform::Tween::Sequence AnimatePortalAppear(std::shared_ptr<PortalAnimationModel> model);
    Platform::Tween::Sequence AnimatePortalProgress(std::shared_ptr<PortalAnimationModel> model,
                                                    std::function<void()> onProgressMovementUpdate);
    Platform::Tween::Sequence AnimatePortalProgressBarShine(std::shared_ptr<PortalAnimationModel> model, bool cache);
    Platform::Tween::Sequence AnimatePortalDisappear(std::shared_ptr<PortalAnimationModel> model);
    // The sequence and the idle swirl it made (hidden until 2.75 s).
    std::pair<Platform::Tween::Sequence, VFXController*> AnimatePortalCompletedAnimation(
        std::shared_ptr<PortalAnimationModel> model);
    VFXController* InstantiatePortalAbsorbVFX(std::shared_ptr<PortalAnimationModel> model);
    // Marks the progress skipped; the sequence and no effect.
    std::pair<Platform::Tween::Sequence, VFXController*> AnimateSkippedPortalCompletedAnimation(
        std::shared_ptr<PortalAnimationModel> model);
    // The fade view's image alpha to 0 over 2 s, InSine (a tween of its own).
    static void AnimateFadePanelAlpha(FadeViewController* fadeViewController);
    void SetProgressSkipped() { _portalProgressSkipped = true; }
    bool ProgressSkipped() const { return _portalProgressSkipped; }

private:
    Platform::Tween::Sequence _portalProgressShineSequence;
    bool _portalProgressSkipped = false;
};

}  // namespace Game
