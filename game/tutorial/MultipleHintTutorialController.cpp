/*
 * Runs the tutorial from three game events: a new game records whether the level was already under
 * way, the built wheel decides whether to play, and the press of the hint button completes it. The
 * new-game event has to arrive before the wheel's, because the decision reads the flag it leaves
 * behind. Playing locks the button, resets the stock, opens the view and lifts the button;
 * completing undoes the lock and the lift and reports the stock against the same starting amount.
 */
#include "game/tutorial/MultipleHintTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/save/ISaveData.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tutorial/MultipleHintTutorialAnimation.h"
#include "game/tutorial/MultipleHintTutorialViewController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/engine/GameObject.h"

namespace Game {

// The view controller holds this controller lazily as well, so the two can refer to each other
// without either having to be resolved first. The button controller may be absent, which is why
// its uses test it for null.
void MultipleHintTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_multipleHintTutorialViewController);
    in.Lazy(_multipleHintTutorialAnimation);
    in(_multipleHintButtonController, false);
    BaseTutorialController::Inject(in);
}

const Platform::TypeInfo& MultipleHintTutorialController::tutorialItem() const {
    return Platform::TypeOf<MultipleHintTutorialItem>();
}

// The view sorts its own canvas at one below this same constant, so a change to it moves the
// lifted button and the view together.
int MultipleHintTutorialController::canvasOrder() const { return MultipleHintTutorialViewController::DEFAULT_SORTING_ORDER; }

void MultipleHintTutorialController::FetchRemote() {
    // Read afresh: the unlock level may have changed since the last scene.
    _multipleHintParameters = RemoteConfigController::multipleHintParameters();
    // Without parameters the amount is 0, and OnWheelCreated returns before anything can play with
    // it.
    _hintTutorialRewardAmount = _multipleHintParameters != nullptr ? _multipleHintParameters->tutorialHintCount : 0;
}

void MultipleHintTutorialController::FollowEvents() {
    // Fetched before the listeners are attached, so OnWheelCreated finds this scene's parameters
    // in place.
    FetchRemote();
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::OnNewGame));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::OnWheelCreated));
    FollowEvent<MultipleHintButtonPressedEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::HintButtonPressed));
}

// Mirrors FollowEvents: an event followed there needs its line here too, with the same handler.
void MultipleHintTutorialController::UnfollowEvents() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::OnNewGame));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::OnWheelCreated));
    UnfollowEvent<MultipleHintButtonPressedEvent>(this, TANDREL_LISTENER(this, &MultipleHintTutorialController::HintButtonPressed));
}

void MultipleHintTutorialController::OnNewGame(const NewGameEvent& event) {
    // A save without a found word counts as no save: the level was opened but not begun. The flag
    // stays as it is until the next new-game event.
    _saveDataExists = event.saveData != nullptr && !event.saveData->GetFoundWords().empty();
}

void MultipleHintTutorialController::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    if (_multipleHintParameters == nullptr) return;
    // With an unlock level of 12, level 11 returns here, level 12 plays even when resumed with
    // words already found, and level 15 plays only when no word has been found yet.
    const std::int32_t level = _playerInventory->Get<LevelNumberItem>();
    const std::int32_t unlock = _multipleHintParameters->unlockLevel;
    if (level < unlock) return;
    // Past its level it waits for a level started afresh, not one resumed halfway.
    if (level == unlock || !_saveDataExists) PlayTutorial();
}

void MultipleHintTutorialController::HintButtonPressed(const MultipleHintButtonPressedEvent& /*event*/) {
    CompleteTutorial("MultipleHintButtonPressed");
}

void MultipleHintTutorialController::OnPlayTutorial() {
    if (_multipleHintButtonController != nullptr) {
        // The button is shown but locked. The lock is lifted by the listener the view hangs on the
        // entrance, or at the latest by OnCompleteTutorial.
        _multipleHintButtonController->SetButtonStatus(true);
        _multipleHintButtonController->SetInteractable(false);
    }
    // The tutorial's stock is exactly the starting amount, also when the player holds more.
    const std::int32_t current = _playerInventory->Get<MultipleHintItem>();
    // The difference is added, not the amount itself: with 3 configured, a player holding 5 gets
    // -2 and one holding 1 gets +2, and both end at 3. A player already at 3 causes no inventory
    // change at all.
    if (current != _hintTutorialRewardAmount) {
        _playerInventory->Add<MultipleHintItem>(_hintTutorialRewardAmount - current, RESET_REASON);
    }
    _multipleHintTutorialViewController->OpenTutorial(GetTutorialData());
    if (_multipleHintButtonView == nullptr) return;
    // The canvas goes on before the raycaster that works with it, and OnCompleteTutorial takes
    // them off in the reverse order. Without a button view there is nothing to lift, and the
    // tutorial runs with its panel alone.
    AddCanvas(_multipleHintButtonView->GetGameObject());
    AddGraphicRaycaster(_multipleHintButtonView->GetGameObject());
}

void MultipleHintTutorialController::OnCompleteTutorial() {
    if (_multipleHintButtonController != nullptr) _multipleHintButtonController->SetInteractable(true);
    const std::int32_t count = _playerInventory->Get<MultipleHintItem>();
    // The change is measured from the amount set in OnPlayTutorial, not from what the player held
    // before it. Starting from 3 with 2 left now, it reports a change of -1 and a count of 2; an
    // unused stock reports 0.
    SendEvent(this, ConsumableItemChangedEvent{{}, "Game", "MultipleHint", ConsumableSource::BoosterTutorial,
                                               count - _hintTutorialRewardAmount, count, HINT_REASON_ID, false});
    _multipleHintTutorialViewController->CloseTutorial();
    // The view's closing gives the time back; a close that never reached the view must too.
    if (MultipleHintTutorialAnimation* animation = _multipleHintTutorialAnimation.GetValue(false)) animation->AnimateSpeedUp({});
    RemoveGraphicRaycasters();
    RemoveCanvases();
}

// Built anew for each play, so the panel is placed by where the button stands at that moment.
// Without a button view the position and the target keep their defaults, while the text, reason
// and order are still filled in.
std::shared_ptr<PanelTutorialData> MultipleHintTutorialController::GetTutorialData() const {
    auto data = std::make_shared<PanelTutorialData>();
    data->tutorialReason = TUTORIAL_REASON;
    data->tutorialTextKey = TEXT_KEY;
    data->canvasOrder = canvasOrder();
    data->placementData.direction = TutorialDirection::Up;
    // Direction and offset belong together: the panel sits above the button, moved a further 17
    // units up and not sideways.
    data->placementData.localOffset = {0, PANEL_OFFSET};
    data->placementData.pivotOffset = 0;
    if (_multipleHintButtonView != nullptr) {
        data->placementData.tutorialObjectPosition = _multipleHintButtonView->GetGameObject().Position();
        data->targetRectTransform = _multipleHintButtonView->GetGameObject().GetRectTransform();
    }
    return data;
}

}  // namespace Game
