/*
 * Turns game events into one run of the hint tutorial: an event either plays it at once or starts
 * a delayed coroutine that plays it later. Playing sets the hint stock, opens the view and lifts
 * the button; completing reports the stock's change and undoes the lift. The coroutine's handle
 * tells whether a wait is running, and a separate flag remembers that one was ever started, so
 * stopping a wait doesn't allow another.
 */
#include "game/tutorial/HintTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/parameters/HintTutorialParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tutorial/HintTutorialViewController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Game {

// The waiting coroutine resumes on this object, so it has to be taken off the service before the
// object goes.
HintTutorialController::~HintTutorialController() { StopWait(); }

// The button controller and the action service are asked for with false and tested for null
// wherever they are used; the view controller is reached through its lazy holder.
void HintTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_hintTutorialViewController);
    in(_hintButtonController, false);
    in(_monoActionService, false);
    BaseTutorialController::Inject(in);
}

void HintTutorialController::Dismiss() {
    StopWait();
    BaseTutorialController::Dismiss();
}

const Platform::TypeInfo& HintTutorialController::tutorialItem() const { return Platform::TypeOf<HintTutorialItem>(); }

int HintTutorialController::canvasOrder() const { return HintTutorialViewController::DEFAULT_SORTING_ORDER; }

// Without remote parameters the gift is 0.
void HintTutorialController::FetchRemote() {
    const auto parameters = RemoteConfigController::GetHintTutorialParameters();
    _hintTutorialRewardAmount = parameters != nullptr ? parameters->giftAmount : 0;
}

// The gift is read here and nowhere else, so a later remote change has no effect until events are
// followed again.
void HintTutorialController::FollowEvents() {
    FetchRemote();
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWheelCreated));
    FollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::HintButtonPressed));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnLevelComplete));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWordFound));
    FollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnInvalidInput));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWordNotFound));
}

// Has to mirror FollowEvents entry by entry; an event added there needs its line here, or its
// listener would stay registered.
void HintTutorialController::UnfollowEvents() {
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWheelCreated));
    UnfollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::HintButtonPressed));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnLevelComplete));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWordFound));
    UnfollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnInvalidInput));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &HintTutorialController::OnWordNotFound));
}

void HintTutorialController::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    if (_playerInventory->Get<LevelNumberItem>() == TUTORIAL_LEVEL) BaseOnPlayTutorial();
}

void HintTutorialController::OnInvalidInput(const InvalidInputEvent& /*event*/) {
    if (!_startedOnce) StartWait();
}

void HintTutorialController::OnWordNotFound(const WordNotFoundEvent& /*event*/) {
    if (!_startedOnce) StartWait();
}

// Before the first rejected input there is no wait to stop. Afterwards the flag stays set, so a
// later rejected input doesn't start a new one.
void HintTutorialController::OnWordFound(const WordFoundEvent& /*event*/) {
    if (_startedOnce) StopWait();
}

void HintTutorialController::OnLevelComplete(const CompleteLevelEvent& /*event*/) { StopWait(); }

// The button can be pressed outside the tutorial too; such a press must not complete anything.
void HintTutorialController::HintButtonPressed(const HintButtonPressedEvent& /*event*/) {
    if (isActive) BaseOnCompleteTutorial("HintButtonPressed");
}

// Callers test _startedOnce first; a second call would overwrite the handle of a running wait. The
// flag is set before the service is tested, so the one chance is used up even without a service.
void HintTutorialController::StartWait() {
    _startedOnce = true;
    if (_monoActionService == nullptr) return;
    _tutorialWaitingRoutine = _monoActionService->AddCoroutine(WaitThenPlay(), true);
}

// An id of 0 means that no wait is running, which lets the destructor, Dismiss and the event
// handlers call this in any order and more than once.
void HintTutorialController::StopWait() {
    if (_tutorialWaitingRoutine.Id() == 0) return;
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(_tutorialWaitingRoutine);
    _tutorialWaitingRoutine = {};
}

Platform::Engine::Routine HintTutorialController::WaitThenPlay() {
    co_await Platform::Engine::WaitSeconds{WAIT_SECONDS};
    // Cleared before playing, so that a StopWait reached from the tutorial's start doesn't try to
    // remove the coroutine that is still running.
    _tutorialWaitingRoutine = {};
    BaseOnPlayTutorial();
}

void HintTutorialController::OnPlayTutorial() {
    if (_hintButtonController != nullptr) {
        _hintButtonController->SetButtonStatus(true);
        _hintButtonController->SetInteractable(false);
    }
    // The tutorial's stock is exactly the gift, also when the player holds more.
    const std::int32_t current = _playerInventory->Get<HintItem>();
    // Adds the difference, which may be negative: with a gift of 3, a stock of 5 gets -2 and a
    // stock of 1 gets 2. An equal stock is left alone.
    if (current != _hintTutorialRewardAmount) _playerInventory->Add<HintItem>(_hintTutorialRewardAmount - current, RESET_REASON);
    _hintTutorialViewController->OpenTutorial(GetTutorialData());
    // Without a button view the panel still opens, but there is nothing to lift.
    if (_hintButtonView == nullptr) return;
    AddCanvas(_hintButtonView->GetGameObject());
    AddGraphicRaycaster(_hintButtonView->GetGameObject());
}

void HintTutorialController::OnCompleteTutorial() {
    // Read once, so that the button and the event below report the same number. With a gift of 3
    // and one hint used the event carries a change of -1 and a total of 2; with none used the
    // change is 0 and the event is still sent.
    const std::int32_t count = _playerInventory->Get<HintItem>();
    if (_hintButtonController != nullptr) {
        _hintButtonController->SetInteractable(true);
        // The tutorial's face gives way to the count (a tap on the fade uses no hint to change it).
        _hintButtonController->HintCountChanged(count, false);
    }
    SendEvent(this, ConsumableItemChangedEvent{{}, "Game", "Hint", ConsumableSource::BoosterTutorial,
                                               count - _hintTutorialRewardAmount, count, HINT_REASON_ID, false});
    _hintTutorialViewController->CloseTutorial();
    // The lift is undone in reverse order: on play the canvas was added first and the raycaster
    // second.
    RemoveGraphicRaycasters();
    RemoveCanvases();
}

// Makes new data at each call. The button's position is copied as it is now, so a later move of
// the button isn't reflected in it; without a button view the position and target keep their
// defaults.
std::shared_ptr<PanelTutorialData> HintTutorialController::GetTutorialData() const {
    auto data = std::make_shared<PanelTutorialData>();
    data->tutorialReason = TUTORIAL_REASON;
    data->tutorialTextKey = TEXT_KEY;
    data->canvasOrder = canvasOrder();
    data->placementData.direction = TutorialDirection::Up;
    data->placementData.localOffset = {0, PANEL_OFFSET};
    data->placementData.pivotOffset = 0;
    if (_hintButtonView != nullptr) {
        data->placementData.tutorialObjectPosition = _hintButtonView->GetGameObject().Position();
        data->targetRectTransform = _hintButtonView->GetGameObject().GetRectTransform();
    }
    return data;
}

}  // namespace Game
