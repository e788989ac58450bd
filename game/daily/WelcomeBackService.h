// Stand-in: rewards a player who returns after days away (comes with the daily puzzle)
#pragma once

#include <functional>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the welcome-back rewards for a player who returns after days away. It grants nothing
// here: CheckForRewards (counted) marks a reward pending when `rewardDue` is set, as the tier match
// will. ShowPendingReward hides the menu (FadeUIEvent to 0 over 0.25 s) and keeps the close
// callback; CloseRewardPopup (the claim popup's tap, a test's here) fades the menu back in over
// 0.25 s, clears the pending reward and then runs the callback. Its session registration is kept.
// The rewards come with the daily puzzle and retention screens.
class WelcomeBackService final : public SessionBoundService {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    void CheckForRewards() {
        ++checkForRewardsCalls;
        if (rewardDue) HasPendingReward = true;
    }
    void ShowPendingReward(std::function<void()> onClosed) {
        ++shownRewards;
        _onClosed = std::move(onClosed);
        ::SendEvent(this, FadeUIOut(FADE_SECONDS));
    }
    // The reward's claim popup closes.
    void CloseRewardPopup() {
        HasPendingReward = false;
        rewardDue = false;
        ::SendEvent(this, FadeUIIn(FADE_SECONDS));
        auto onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        if (onClosed) onClosed();
    }

    bool HasPendingReward = false;
    bool rewardDue = false;
    int checkForRewardsCalls = 0;
    int shownRewards = 0;

private:
    std::function<void()> _onClosed;
};

}  // namespace Game
