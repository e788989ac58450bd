/*
 * Switches a gift card straight to the look of one of four states by writing colours, alphas,
 * active flags and text to the parts the model points at. Each state method first counts itself in
 * Plays, then changes the parts, then runs its callbacks, which therefore find the new look in
 * place. Null parts and empty callbacks are passed over. The timed claim and the hourly end work
 * as a pair: one hides the button text, the other brings it back.
 */
#include "game/animations/DailyGiftStateChangeAnimation.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

void Show(Platform::Engine::Image* image, bool shown) {
    if (image != nullptr) image->GetGameObject().SetActive(shown);
}

void Recolor(Platform::Engine::Image* image, Platform::Engine::Color color) {
    if (image != nullptr) image->SetColor(color);
}

}  // namespace

// The counters sit in one static array, zeroed at first use and shared by all instances. The index
// wraps, so kind 5 lands in slot 1 instead of past the end.
int& DailyGiftStateChangeAnimation::Plays(int kind) {
    static std::array<int, 4> plays{};
    return plays[static_cast<std::size_t>(kind) % plays.size()];
}

void DailyGiftStateChangeAnimation::DailyGiftOfferClaimedAnimation(const DailyGiftStateChangeAnimationModel& model) {
    ++Plays(0);
    Recolor(model.buttonBackgroundImage, model.claimedButtonColor);
    if (model.buttonText != nullptr) model.buttonText->SetColor(model.claimedTextColor);
    Show(model.adsIcon, false);
    Show(model.lockIcon, false);
    Show(model.loadingIcon, false);
    Show(model.borderImage, false);
    if (model.canvasGroup != nullptr) model.canvasGroup->SetAlpha(model.disabledBgAlpha);
    // An empty std::function throws when called, so each callback is tested first.
    if (model.setClaimedTextCallback) model.setClaimedTextCallback();
    if (model.SetupAlignmentCallback) model.SetupAlignmentCallback();
}

void DailyGiftStateChangeAnimation::DailyGiftTimedOfferClaimedAnimation(const DailyGiftStateChangeAnimationModel& model,
                                                                        const std::function<void()>& startTimerAction) {
    ++Plays(1);
    Recolor(model.buttonBackgroundImage, model.claimedButtonColor);
    if (model.buttonText != nullptr) {
        // Just the alpha is cleared; the text keeps its other channels for HourlyGiftTimeEnd,
        // which sets the alpha back to 1.
        Platform::Engine::Color hidden = model.buttonText->GetColor();
        hidden.a = 0;
        model.buttonText->SetColor(hidden);
    }
    if (model.timerText != nullptr) model.timerText->SetColor(model.claimableButtonColor);
    if (model.canvasGroup != nullptr) model.canvasGroup->SetAlpha(model.disabledBgAlpha);
    if (startTimerAction) startTimerAction();
}

void DailyGiftStateChangeAnimation::DailyGiftOfferUnlockedAnimation(const DailyGiftStateChangeAnimationModel& model) {
    ++Plays(2);
    Recolor(model.buttonBackgroundImage, model.claimableButtonColor);
    Show(model.lockIcon, false);
    Show(model.borderImage, true);
    if (model.canvasGroup != nullptr) model.canvasGroup->SetAlpha(model.enabledBgAlpha);
    if (model.setAdsIconCallback) model.setAdsIconCallback();
}

void DailyGiftStateChangeAnimation::HourlyGiftTimeEnd(const DailyGiftStateChangeAnimationModel& model) {
    ++Plays(3);
    Recolor(model.buttonBackgroundImage, model.claimableButtonColor);
    if (model.buttonText != nullptr) {
        Platform::Engine::Color shown = model.buttonText->GetColor();
        shown.a = 1;
        model.buttonText->SetColor(shown);
    }
    // The timer is blanked by emptying its text; its object stays active and its colour stays as
    // it was.
    if (model.timerText != nullptr) model.timerText->SetText("");
    if (model.canvasGroup != nullptr) model.canvasGroup->SetAlpha(model.enabledBgAlpha);
    if (model.SetupAlignmentCallback) model.SetupAlignmentCallback();
}

}  // namespace Game
