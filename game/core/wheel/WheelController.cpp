/*
 * Passes level events and touch callbacks on to the wheel view and keeps the state between them: a
 * count of found words in a row, the remote combo record and whether the touch listeners are
 * attached. Inject has to come before Initialize, which uses the touch handler without a null
 * check. The record is read in Initialize and again at each level begin, and the word handlers
 * test it before they count or animate.
 */
#include "game/core/wheel/WheelController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/touch/BaseTouchInputHandler.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/parameters/WheelComboAnimationParameters.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

namespace {

// The second and the third found word in a row.
constexpr int COMBO_STAGE_1 = 2;
constexpr int COMBO_STAGE_2 = 3;

}  // namespace

void WheelController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_wheelView);
    in(_playerInventory, false);
    in(_fullScreenTouchInputHandler);
}

// The record is read before the listeners are attached because the word handlers dereference it
// unchecked.
void WheelController::Initialize() {
    ReadParameters();
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &WheelController::HandleNewGame));
    FollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &WheelController::OnLevelBegin));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &WheelController::OnGameEnd));
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &WheelController::DisableWheelTouch));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnWordFound));
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnLastWordFound));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnWordNotFound));
    _fullScreenTouchInputHandler->onTouchBegin += TANDREL_LISTENER(this, &WheelController::OnTouchStarted);
    _fullScreenTouchInputHandler->onTouchEnd += TANDREL_LISTENER(this, &WheelController::OnTouchEnded);
    _touchAttached = true;
}

// Each listener is built again from the same object and method to be removed, so this list has to
// mirror the one in Initialize.
void WheelController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &WheelController::HandleNewGame));
    UnfollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &WheelController::OnLevelBegin));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &WheelController::OnGameEnd));
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &WheelController::DisableWheelTouch));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnWordFound));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnLastWordFound));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &WheelController::OnWordNotFound));
    DetachTouch();
}

void WheelController::ReadParameters() {
    _wheelComboAnimParameters = RemoteConfigController::GetWheelComboAnimationParameters();
}

// Without an inventory the level counts as 0, which keeps the combo off for a begin level of 1 or
// more.
int WheelController::LevelNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

bool WheelController::IsWheelComboAnimActive() const {
    return _wheelComboAnimParameters->IsActive && LevelNumber() >= _wheelComboAnimParameters->ComboBeginLevel;
}

void WheelController::HandleNewGame(const NewGameEvent& event) { _wheelView->Prepare(event); }

// Reading the record again lets changed remote values apply from this level on, and a run of words
// from the level before does not carry over.
void WheelController::OnLevelBegin(const LevelBeginEvent& /*event*/) {
    ReadParameters();
    _consecutiveComboCount = 0;
    _wheelView->PlayLevelBegin();
}

void WheelController::OnGameEnd(const CompleteLevelEvent& /*event*/) {
    _consecutiveComboCount = 0;
    _wheelView->GameEndAnimation();
}

// An event that enables the buttons is ignored, so nothing here attaches the touch listeners
// again.
void WheelController::DisableWheelTouch(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) return;
    DetachTouch();
    _wheelView->shuffleEnabled = false;
}

// Reached from both DisableWheelTouch and Dismiss; the flag turns the second call into a no-op.
void WheelController::DetachTouch() {
    if (!_touchAttached) return;
    _fullScreenTouchInputHandler->onTouchBegin -= TANDREL_LISTENER(this, &WheelController::OnTouchStarted);
    _fullScreenTouchInputHandler->onTouchEnd -= TANDREL_LISTENER(this, &WheelController::OnTouchEnded);
    _touchAttached = false;
}

// Four found words in a row play nothing, stage 1, stage 2 and nothing: the count goes on past 3
// without another animation.
void WheelController::OnWordFound(const WordFoundEvent& /*event*/) {
    if (!IsWheelComboAnimActive()) return;
    ++_consecutiveComboCount;
    if (_consecutiveComboCount == COMBO_STAGE_1) {
        _wheelView->AnimateComboStage1();
    } else if (_consecutiveComboCount == COMBO_STAGE_2) {
        _wheelView->AnimateComboStage2();
    }
}

// After a single found word no stage has played, so there is nothing to wind down and the count is
// just cleared.
void WheelController::OnWordNotFound(const WordNotFoundEvent& /*event*/) {
    if (IsWheelComboAnimActive() && _consecutiveComboCount >= COMBO_STAGE_1) _wheelView->AnimateComboDeactivate();
    _consecutiveComboCount = 0;
}

// With a begin level of 10 the combo runs from level 10 and this ending from level 11. The view
// receives the raw count, which may be 0 or above 3.
void WheelController::OnLastWordFound(const LastWordFoundEvent& /*event*/) {
    // One level later than the combo itself starts.
    if (_wheelComboAnimParameters->IsActive && LevelNumber() >= _wheelComboAnimParameters->ComboBeginLevel + 1) {
        _wheelView->OnLastWordFound(_consecutiveComboCount);
    }
}

void WheelController::OnTouchStarted(const TouchModel& /*touch*/) { _wheelView->OnTouchStarted(); }

void WheelController::OnTouchEnded(const TouchModel& /*touch*/) { _wheelView->OnTouchEnded(); }

}  // namespace Game
