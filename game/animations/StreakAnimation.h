// Stand-in: plays the streak popup's openings and its save and loss (comes with the feature animations)
#pragma once

#include <functional>

namespace Platform::Engine {
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

// What the streak popup's animations work on, as far as the stand-in uses it.
struct StreakAnimationModel {
    bool isMenu = false;
    bool isRevive = false;
    int count = 0;
    Platform::Engine::CanvasGroup* reviveSectionCanvasGroup = nullptr;
    std::function<void()> revivePanelOutCallback;
};

// Stand-in of the streak popup's animations: each puts the popup at once where its animation ends
// (the revive section faded out after a save or a restart, whose end callback then runs); the
// flame, glow, wave and indicator tweens come with the feature animations. Counts its plays.
class StreakAnimation {
public:
    void AnimateStreakPopupMenuOpening(const StreakAnimationModel& model);
    void AnimateStreakPopupEndgameOpening(const StreakAnimationModel& model);
    void AnimateStageRevive(const StreakAnimationModel& model);
    void AnimateStageLost(const StreakAnimationModel& model);

    // Plays since the process started, by kind: menu opening, endgame opening, revive, lost.
    static int& Plays(int kind);
};

}  // namespace Game
