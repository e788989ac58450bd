/*
 * Draws attention to the hint button with its idle animation when the player pauses for long
 * enough or fails often enough. Each new game starts a wait, if CanShowHintIdle allows it; player
 * activity restarts the wait, and a dimmed UI, a running hint tutorial or the level's end stops
 * it. Show plays the animation, stores the level and session in the preferences and drops every
 * subscription, so one run of this controller leads to one showing. At most one wait is meant to
 * be pending, tracked by _routine.
 */
#include "game/ui/buttons/HintIdleAnimationController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintTutorialAnimEndedEvent.h"
#include "game/shell/events/HintTutorialAnimStartedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/ui/buttons/HintButtonController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {
namespace {

Platform::Engine::PreferenceStore& Preferences() { return Platform::Engine::Application::Current().Preferences(); }

}  // namespace

void HintIdleAnimationController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController);
    in(_monoActionService);
    in(_playerInventory);
}

void HintIdleAnimationController::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnNewGame));
}

// Allows a showing in a session newer than the stored one, or else on a level higher than the
// stored one. With session 5 and level 12 stored, session 6 qualifies on any level, while session
// 5 needs level 13 or above. Missing preferences count as 0.
bool HintIdleAnimationController::CanShowHintIdle() const {
    if (_gameEnd) return false;
    if (Preferences().GetInt(HINT_IDLE_SEEN_SESSION, 0) < _sessionCount) return true;
    return Preferences().GetInt(HINT_IDLE_SEEN_LEVEL, 0) < _levelNumber;
}

void HintIdleAnimationController::OnNewGame(const NewGameEvent& /*event*/) {
    FollowLevelEvents();
    // The level and session have to be read before CanShowHintIdle, which compares them with the
    // stored values; Show later writes the same two.
    _levelNumber = _playerInventory->Get<LevelNumberItem>();
    _sessionCount = Lanmere::Corvane::Core::SessionTracker::GetSessionCount();
    if (CanShowHintIdle()) {
        Start();
    } else {
        // Also drops the new-game subscription, so the controller stays silent until Initialize
        // runs again.
        UnfollowAll();
    }
}

void HintIdleAnimationController::Start() { _routine = _monoActionService->AddCoroutine(Wait(), true); }

void HintIdleAnimationController::Stop() {
    // Id 0 means no wait is pending, which makes repeated calls harmless.
    if (_routine.Id() == 0) return;
    _monoActionService->RemoveCoroutine(_routine);
    _routine = {};
}

// Begins the full wait anew instead of resuming it. The condition is checked again because the
// level may have ended since.
void HintIdleAnimationController::Restart() {
    Stop();
    if (CanShowHintIdle()) Start();
}

Platform::Engine::Routine HintIdleAnimationController::Wait() {
    co_await _hintIdleWait;
    // Cleared before Show because this routine is about to finish; a later Stop must not try to
    // remove it.
    _routine = {};
    Show();
}

void HintIdleAnimationController::Show() {
    _hintButtonController->PlayIdleAnimation();
    // Stored right after playing, so CanShowHintIdle turns false for this level and session, also
    // for a controller created later.
    Preferences().SetInt(HINT_IDLE_SEEN_LEVEL, _levelNumber);
    Preferences().SetInt(HINT_IDLE_SEEN_SESSION, _sessionCount);
    UnfollowAll();
}

void HintIdleAnimationController::OnLetterUntouch(const LetterUntouchEvent& /*event*/) { Restart(); }
void HintIdleAnimationController::OnHintButtonPressed(const HintButtonPressedEvent& /*event*/) { Restart(); }

void HintIdleAnimationController::OnFadeUI(const FadeUIEvent& event) {
    // At 0.5 or below the UI counts as faded and the wait is cancelled; above that, a fresh wait
    // starts.
    if (event.fade <= 0.5f) {
        Stop();
    } else {
        Restart();
    }
}

void HintIdleAnimationController::OnHintTutorialAnimStarted(const HintTutorialAnimStartedEvent& /*event*/) { Stop(); }
void HintIdleAnimationController::OnHintTutorialAnimEnded(const HintTutorialAnimEndedEvent& /*event*/) { Restart(); }

void HintIdleAnimationController::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    // Set because touch or fade events can still come in after completion; through this flag
    // Restart then starts no new wait.
    _gameEnd = true;
    Stop();
}

void HintIdleAnimationController::OnInvalidInput(const InvalidInputEvent& /*event*/) { OnFailedAttempt(); }
void HintIdleAnimationController::OnWordNotFound(const WordNotFoundEvent& /*event*/) { OnFailedAttempt(); }

// Invalid input and words not found share one counter. Letter releases and hint presses restart
// the wait but do not reset it. The check follows the increment, so the attempt that reaches the
// maximum triggers the animation itself.
void HintIdleAnimationController::OnFailedAttempt() {
    ++_failedAttemptCount;
    if (_failedAttemptCount < MAX_FAILED_ATTEMPT_COUNT) return;
    // Cancels the pending wait first, or it would run out later and play the animation a second
    // time.
    Stop();
    Show();
}

// Subscriptions that matter only during a level, made when a new game starts. Each needs its match
// in UnfollowAll.
void HintIdleAnimationController::FollowLevelEvents() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnCompleteLevel));
    FollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnLetterUntouch));
    FollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnInvalidInput));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnWordNotFound));
    FollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintButtonPressed));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnFadeUI));
    FollowEvent<HintTutorialAnimStartedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintTutorialAnimStarted));
    FollowEvent<HintTutorialAnimEndedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintTutorialAnimEnded));
}

void HintIdleAnimationController::UnfollowAll() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnCompleteLevel));
    UnfollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnLetterUntouch));
    UnfollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnInvalidInput));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnWordNotFound));
    UnfollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintButtonPressed));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnFadeUI));
    UnfollowEvent<HintTutorialAnimStartedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintTutorialAnimStarted));
    UnfollowEvent<HintTutorialAnimEndedEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnHintTutorialAnimEnded));
    // The one subscription made in Initialize and not in FollowLevelEvents; without it no later
    // new game starts a wait.
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &HintIdleAnimationController::OnNewGame));
}

}  // namespace Game
