// Stand-in: draws the wheel background's combo look, its colours and particles (comes with the presentation)
#pragma once

#include <string>
#include <vector>

#include "game/presentation/WheelComboAnimationModel.h"

namespace Game {

// Stand-in of the presentation's combo look of the wheel background: each call is recorded by
// name ("SetComboInitials", "AnimateComboStage1", "AnimateComboStage2", "AnimateComboDeactivate",
// "AnimateComboStageEnd 1" / "AnimateComboStageEnd 2") in call order; nothing is drawn. The
// background's colours and particles come with the presentation layer.
class WheelComboAnimation {
public:
    void SetComboInitials(const WheelComboAnimationModel& /*model*/) { calls.emplace_back("SetComboInitials"); }
    void AnimateComboStage1(const WheelComboAnimationModel& /*model*/) { calls.emplace_back("AnimateComboStage1"); }
    void AnimateComboStage2(const WheelComboAnimationModel& /*model*/) { calls.emplace_back("AnimateComboStage2"); }
    void AnimateComboDeactivate(const WheelComboAnimationModel& /*model*/) {
        calls.emplace_back("AnimateComboDeactivate");
    }
    // The stage-1 burst for stage 1, the stage-2 burst for any other stage.
    void AnimateComboStageEnd(const WheelComboAnimationModel& /*model*/, int stage) {
        calls.push_back(stage == 1 ? "AnimateComboStageEnd 1" : "AnimateComboStageEnd 2");
    }

    std::vector<std::string> calls;
};

}  // namespace Game
