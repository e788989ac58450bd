/*
 * Opens the arena's end screen when a level completes and sends the player to the menu, by a tap
 * or when the animation reaches its middle. Both ways pass through OnPlayButtonClicked, which
 * starts the fade-out, and end in LeaveForMenu, which loads the menu. _faded and _leaving make
 * each of these steps happen once per screen, and OnBuild clears them for the next one.
 */
#include "game/seasonal/ArenaEndgameViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/views/ViewOperator.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/seasonal/ArenaEndgameView.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

// Either pointer may be null, so every use in this class tests it first.
void ArenaEndgameViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
    in(_backgroundViewHandler, false);
    Base::Inject(in);
}

void ArenaEndgameViewController::FollowEvents() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ArenaEndgameViewController::OnLevelCompleted));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &ArenaEndgameViewController::OnFadeGameEvent));
}

void ArenaEndgameViewController::UnfollowEvents() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ArenaEndgameViewController::OnLevelCompleted));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &ArenaEndgameViewController::OnFadeGameEvent));
}

// Without an arena service the finish check is skipped and the screen opens.
void ArenaEndgameViewController::OnLevelCompleted(const CompleteLevelEvent& /*event*/) {
    // After the week's finish time the exit popup answers the level's end.
    if (_arenaService != nullptr && _arenaService->IsCurrentArenaHasFinished()) return;
    OpenView(true, 0);
}

void ArenaEndgameViewController::OnBuild() {
    // The controller outlives a single screen, so flags left from the last one would block this
    // one's exit.
    _leaving = false;
    _faded = false;
    SendPopupOpenEvent();
    ArenaEndgameView* shown = view();
    if (shown == nullptr) return;
    this->viewOperator()->OnCompletedOpening += Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this] {
            // The view is looked up when the opening completes, not captured, as it may be gone by
            // then.
            if (ArenaEndgameView* open = view()) open->FadeFade();
        },
        "FadeFade");
    shown->Initialize(GetEndgameModel());
    shown->SetTapToSkipButton([this] { TapToSkip(); });
}

ArenaEndgameModel ArenaEndgameViewController::GetEndgameModel() {
    ArenaEndgameModel model;
    const int variant = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, TITLE_COUNT);
    // The number is appended to the key, so a draw of 7 looks up "NirvanaEndgameTitle7".
    model.titleText = Localization::GetText(TITLE_KEY + std::to_string(variant));
    model.tapToSkipText = Localization::GetText(TAP_TO_SKIP_KEY);
    model.onAnimationComplete = [this] { OnPlayButtonClicked(false); };
    return model;
}

// Starts the fade, then asks for the menu without waiting for it. If the animation's end has
// already begun the fade, the second call still cuts the wait short; the fade's own later request
// finds _leaving set and does nothing.
void ArenaEndgameViewController::TapToSkip() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    OnPlayButtonClicked(true);
    LeaveForMenu();
}

void ArenaEndgameViewController::OnPlayButtonClicked(bool isTapToSkip) {
    // The screen fades out once: a tap and the animation's own end both lead here.
    if (_faded) return;
    _faded = true;
    if (_backgroundViewHandler != nullptr) {
        ArenaPatternView& pattern = _backgroundViewHandler->ArenaPattern();
        pattern.ResetPseudoFade();
        // After a tap the pattern goes in 0 s; at the animation's own end it fades over 0.5 s, in
        // step with the panel.
        pattern.FadePatternViewOut(isTapToSkip ? 0.0f : FADE_OUT_DURATION, 0);
    }
    ArenaEndgameView* shown = view();
    // With no view there is no fade to wait for, so the menu is requested directly.
    if (shown == nullptr) {
        LeaveForMenu();
        return;
    }
    shown->FadePopup(FADE_OUT_DURATION, 0, [this] { LeaveForMenu(); });
}

void ArenaEndgameViewController::LeaveForMenu() {
    // One request for the menu per screen, whichever path gets here first.
    if (_leaving) return;
    // Set before the load, so a call that comes back here during it is ignored.
    _leaving = true;
    SceneController::LoadMenu();
}

// Uses only the event's duration and target alpha; the fade starts from the panel's present alpha.
void ArenaEndgameViewController::OnFadeGameEvent(const FadeUIEvent& event) {
    if (ArenaEndgameView* shown = view()) shown->FadePopup(event.duration, event.fade);
}

void ArenaEndgameViewController::OnSettingsClosed() {
    if (_backgroundViewHandler != nullptr) _backgroundViewHandler->ArenaPattern().FadePatternViewIn(0.5f, 0);
}

}  // namespace Game
