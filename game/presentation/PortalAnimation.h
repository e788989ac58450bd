// Stand-in: animates the end-of-level portal, with its orbs, absorb and idle glow (comes with the presentation)
#pragma once

#include <functional>

#include "game/presentation/PortalAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// Stand-in of the presentation's portal animations on the end-of-level screen: plain fades and
// fills of the portal's pictures with the timings below; the effects (orbs, absorb, idle glow) are
// not made, so no effect instance is ever answered. Each answers its tween sequence, which the
// caller may tag and tie to its view. The looks come with the presentation layer.
class PortalAnimation {
public:
    static constexpr float APPEAR_DURATION = 0.4f;      // the portal fades in
    static constexpr float PROGRESS_DURATION = 0.6f;    // the fill moves from the current to the target progress
    static constexpr float COMPLETED_DURATION = 0.8f;   // the filled portal glows
    static constexpr float DISAPPEAR_DURATION = 0.5f;   // the portal fades out

    PortalAnimation() = delete;

    static Platform::Tween::Sequence AnimatePortalAppear(const PortalAnimationModel& model);
    // Fills from the current to the target progress, calling onUpdate at each step of the fill.
    static Platform::Tween::Sequence AnimatePortalProgress(const PortalAnimationModel& model,
                                                           std::function<void()> onUpdate);
    static Platform::Tween::Sequence AnimatePortalCompletedAnimation(const PortalAnimationModel& model);
    static Platform::Tween::Sequence AnimateSkippedPortalCompletedAnimation(const PortalAnimationModel& model);
    static Platform::Tween::Sequence AnimatePortalDisappear(const PortalAnimationModel& model);
};

}  // namespace Game
