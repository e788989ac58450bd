#include "game/animations/StreakAnimation.h"

#include <array>

#include "platform/engine/ui/CanvasGroup.h"

namespace Game {
namespace {

void RevivePanelOut(const StreakAnimationModel& model) {
    if (model.reviveSectionCanvasGroup != nullptr) {
        model.reviveSectionCanvasGroup->SetAlpha(0);
        model.reviveSectionCanvasGroup->SetInteractable(false);
    }
    if (model.revivePanelOutCallback) model.revivePanelOutCallback();
}

}  // namespace

int& StreakAnimation::Plays(int kind) {
    static std::array<int, 4> plays{};
    return plays[static_cast<std::size_t>(kind) % plays.size()];
}

void StreakAnimation::AnimateStreakPopupMenuOpening(const StreakAnimationModel& /*model*/) { ++Plays(0); }

void StreakAnimation::AnimateStreakPopupEndgameOpening(const StreakAnimationModel& /*model*/) { ++Plays(1); }

void StreakAnimation::AnimateStageRevive(const StreakAnimationModel& model) {
    ++Plays(2);
    RevivePanelOut(model);
}

void StreakAnimation::AnimateStageLost(const StreakAnimationModel& model) {
    ++Plays(3);
    RevivePanelOut(model);
}

}  // namespace Game
