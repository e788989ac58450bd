#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Fades the screen's UI from alpha `from` to `fade` over `duration` seconds, then calls onComplete.
// Sent by AdBreakViewController, BaseGameLogicController, BaseSettingsViewController (to come),
// BotanicPopupViewController (to come), ClaimPopupViewController, DailyGiftPopupViewController,
// DailyPopupViewController (to come), DailyQuestPopupViewController, ExplorePopupViewController
// (to come), ExtraWordPopupViewController, GiftBoxClaimPopupViewController,
// InGameRewardedButtonController, KintsugiPopupViewController (to come),
// MenuButtonConnector, MenuUIController, NoAdPopupViewController, NoAdV2PopupViewController,
// OfferPopupViewController, ProfileIntroductionPopupViewController (to come),
// ProfilePopupViewController (to come), RewardedPopupViewController, SetStartAnimationController,
// StreakPopupViewController, TimedOfferService, TutorialLevelIntroController (to come),
// WelcomeBackService and YinYangPopupViewController (to come); followed by
// ArenaEndgameViewController, DailyEndgameViewController, EndGameViewController, GameUIAlphaHelper,
// HintIdleAnimationController, MenuAnimationController (to come), MenuButtonConnector,
// MenuGreetingMiddleUIViewController (to come) and SwipeTutorialViewController. Registered app-wide
// and by the tutorial-level scene: separate channels, each service reaching the nearest one up its
// own context chain.
struct FadeUIEvent : Lanmere::Tandrel::Event {
    float fade = 0.0f;                  // target alpha; 0.5 or less also fades the effects out
    float duration = 0.0f;              // seconds
    float from = 0.0f;                  // start alpha
    std::function<void()> onComplete;   // called when the fade has ended
    bool withBg = false;                // with the background's effects when fading out
};

}  // namespace Game
