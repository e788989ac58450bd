// Stand-in: plays the gift cards' state changes (comes with the feature animations)
#pragma once

#include <functional>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a gift card's state change works on.
struct DailyGiftStateChangeAnimationModel {
    Platform::Engine::Image* buttonBackgroundImage = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* adsIcon = nullptr;
    Platform::Engine::Image* lockIcon = nullptr;
    Platform::Engine::Image* loadingIcon = nullptr;
    Platform::Engine::Text* buttonText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Color claimedTextColor;
    Platform::Engine::Color claimedButtonColor;
    Platform::Engine::Color claimableButtonColor;
    float enabledBgAlpha = 1;
    float disabledBgAlpha = 0.8f;
    std::function<void()> setAdsIconCallback;
    std::function<void()> setClaimedTextCallback;
    std::function<void()> SetupAlignmentCallback;
};

// Stand-in of the gift cards' state-change animations: each one puts the card at once in the state
// its animation ends in (the claimed, the counting-down, the unlocked and the claimable-again look)
// and runs its callbacks; the tweens come with the feature animations. Counts its plays.
class DailyGiftStateChangeAnimation {
public:
    void DailyGiftOfferClaimedAnimation(const DailyGiftStateChangeAnimationModel& model);
    void DailyGiftTimedOfferClaimedAnimation(const DailyGiftStateChangeAnimationModel& model, const std::function<void()>& startTimerAction);
    void DailyGiftOfferUnlockedAnimation(const DailyGiftStateChangeAnimationModel& model);
    void HourlyGiftTimeEnd(const DailyGiftStateChangeAnimationModel& model);

    // Plays since the process started, by kind: claimed, timed claimed, unlocked, hourly time end.
    static int& Plays(int kind);
};

}  // namespace Game
