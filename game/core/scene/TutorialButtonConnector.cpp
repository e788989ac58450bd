/*
 * Drives the extra-words button through its controller in answer to events. Between Initialize and
 * Dismiss, wheel creation hands the button its model and disables it, a found extra word sets its
 * status, and a click goes through OnExtraWordsClicked to OpenExtraWords.
 */
#include "game/core/scene/TutorialButtonConnector.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"

namespace Game {

void TutorialButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    in(_extraWordsButtonController);
    in(_playerInventory, false);
    GameButtonConnector::Inject(in);
}

void TutorialButtonConnector::Initialize() {
    GameButtonConnector::Initialize();
    FollowCurrentLevel();
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordFound));
}

void TutorialButtonConnector::Dismiss() {
    UnfollowCurrentLevel();
    // Names the same object and method as in Initialize, so that it matches that subscription.
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordFound));
    // The base goes last here and first in Initialize, so the subscriptions made in this class
    // live within its lifetime.
    GameButtonConnector::Dismiss();
}

void TutorialButtonConnector::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseIconButtonModel model = WheelSideButtonModel();
    // Added before the model is handed over, so the click is wired whether the controller copies
    // the model or not.
    model.OnClick += TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordsClicked);
    _extraWordsButtonController->InitializeButton(model);
    DisableGameUI();
}

void TutorialButtonConnector::OnExtraWordFound(const ExtraWordFoundEvent& /*event*/) {
    _extraWordsButtonController->SetButtonStatus(true);
}

void TutorialButtonConnector::EnableGameUI() { _extraWordsButtonController->EnableButton(); }

void TutorialButtonConnector::DisableGameUI() { _extraWordsButtonController->DisableButton(); }

void TutorialButtonConnector::OnExtraWordsClicked() { OpenExtraWords(); }

}  // namespace Game
