/*
 * Runs the introduction of one menu button, from the event that starts it to the popover that ends
 * it. OnForceOpenHandled asks the base to play, which calls back into OnPlayTutorial; that lifts
 * the button and hands the view a record of callbacks. The view reports the end through
 * OnComplete, and the base then calls OnCompleteTutorial, which undoes the lift and sends the
 * closing events. Derived tutorials vary the sequence through virtual hooks, whose place in the
 * order matters. The button pointer may be null throughout, in which case the steps that touch it
 * are skipped.
 */
#include "game/tutorial/BaseButtonTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/menu/MenuUIController.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/ButtonTutorialViewController.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// Bindings requested with false may stay null, so the code here tests them before calling them.
// _inputBlockerService is called without a test on completion, so it has to be bound. The base
// call supplies the inventory that FollowEvents reads.
void BaseButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playButtonView, false);
    in(_menuUIController, false);
    in(_colorProvider, false);
    in(_soundManager, false);
    in(_inputBlockerService);
    in(_monoActionService, false);
    in(_canvas, false);
    BaseTutorialController::Inject(in);
}

// The item count is read only at this moment: a count that rises later does not end the following
// by itself. The _following flag keeps a repeated call from registering the listener twice.
void BaseButtonTutorialController::FollowEvents() {
    if (_following) return;
    if (FollowsOnlyWhileNotDone() && _playerInventory->Get(tutorialItem()) != 0) return;
    _following = true;
    FollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
}

// The listener is named by the same object and method pair as in FollowEvents, so the two must
// change together.
void BaseButtonTutorialController::UnfollowEvents() {
    if (!_following) return;
    _following = false;
    UnfollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
}

// A repeated event during a play is harmless, because BaseOnPlayTutorial returns at once while the
// tutorial is active.
void BaseButtonTutorialController::OnForceOpenHandled(const ForceOpenHandledEvent& event) {
    if (event.InProgress) return;
    if (FeatureOn()) {
        BaseOnPlayTutorial();
    } else {
        OnFeatureOff();
    }
}

void BaseButtonTutorialController::OnPlayTutorial() {
    OnStart();
    if (_buttonView != nullptr) ShowButton();
    BeforeOpen();
    // The record is built only after OnStart, ShowButton and BeforeOpen have run, so FillData sees
    // whatever those hooks changed. Without an overlay no record is built, yet the button is still
    // frozen and lifted.
    if (BaseButtonTutorialViewController* overlay = Overlay()) overlay->OpenTutorial(GetTutorialData());
    if (_buttonView == nullptr) return;
    _buttonView->SetInteractable(false);
    AddCanvas(_buttonView->GetGameObject());
    AddGraphicRaycaster(_buttonView->GetGameObject());
}

// The callbacks hold this controller and the sound manager by plain pointer, so both must outlive
// the record's use. Missing services leave their fields at the record's defaults.
ButtonTutorialData BaseButtonTutorialController::GetTutorialData() {
    ButtonTutorialData data;
    data.playButtonView = _playButtonView;
    data.buttonView = _buttonView;
    data.orbParentRt = _menuUIController != nullptr ? _menuUIController->GetMiddleUIHolder() : nullptr;
    data.onCompleteCallback = [this] { OnComplete(); };
    data.colorProvider = _colorProvider;
    if (SoundManager* sounds = _soundManager) {
        data.orbEnterSound = [sounds] { sounds->PlayEntryOrOverlay(); };
        data.orbMoveSound = [sounds] { sounds->PlayDailyIntroductionOrbMove(); };
    }
    if (_canvas != nullptr) {
        if (auto* rect = _canvas->GetGameObject().GetRectTransform()) data.canvasScale = rect->LocalScale().x;
    }
    if (HighlightRequester() != nullptr) data.requestHighlightCallback = [this] { RequestHighlightCallback(); };
    // Runs last so that a derived tutorial can override any field set above.
    FillData(data);
    return data;
}

void BaseButtonTutorialController::OnComplete() {
    // The active test makes a second report from the view do nothing; otherwise the inventory item
    // would be added again. A tutorial whose reason is "Quest" closes with "QuestEnd".
    if (isActive) BaseOnCompleteTutorial(tutorialReason() + "End");
}

void BaseButtonTutorialController::RequestHighlightCallback() {
    if (_monoActionService != nullptr) _monoActionService->AddCoroutine(HighlightAtEndOfFrame(), true);
}

Platform::Engine::Routine BaseButtonTutorialController::HighlightAtEndOfFrame() {
    // The button may be destroyed while the routine waits for the end of the frame, so it is held
    // by a checked reference and tested again after the wait.
    const Platform::Engine::ObjectRef<BaseDoubleIconButtonView> button(_buttonView);
    co_await Platform::Engine::EndOfFrame{};
    if (!button) co_return;
    RequestHighlightEvent highlight;
    highlight.TransformsToHighlight = {&button.Get()->GetGameObject()};
    highlight.Requester = HighlightRequester();
    highlight.HasCustomColor = false;
    highlight.CustomFadeColor = {0, 0, 0, 0};
    ::SendEvent(this, highlight);
}

// By now the base has cleared isActive and added the inventory item. The button gets its look and
// input back before the overlay closes, and the completion event goes out last, so its listeners
// find the lift removed and the popover already requested.
void BaseButtonTutorialController::OnCompleteTutorial() {
    BeforeRestore();
    if (_buttonView != nullptr) {
        _buttonView->GetGameObject().SetActive(true);
        // Without a colour provider the background stays as it is, but the button still becomes
        // interactable below.
        if (RestoresBackground() && _colorProvider != nullptr) {
            _buttonView->SetBackgroundColor(_colorProvider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha30));
        }
        _buttonView->SetInteractable(true);
    }
    if (BaseButtonTutorialViewController* overlay = Overlay()) overlay->CloseTutorial();
    // The components go in the reverse of the order in which OnPlayTutorial added them, raycaster
    // before canvas.
    RemoveGraphicRaycasters();
    RemoveCanvases();
    _inputBlockerService->BlockRequest(this, INPUT_BLOCK_SECONDS);
    ShowPopover();
    AfterPopover();
    if (SendsCompletion()) ::SendEvent(this, ButtonTutorialCompletedEvent{});
}

void BaseButtonTutorialController::ShowPopover() {
    ShowPopoverPopupEvent popover;
    popover.message = SoviLocalization::GetText(PopoverKey());
    popover.targetRect = _buttonView != nullptr ? _buttonView->SelfRectTransform() : nullptr;
    popover.xOffset = PopoverXOffset();
    popover.yOffset = 0;
    popover.margin = 0;
    popover.hasTapToSkip = false;
    popover.isPermanent = false;
    popover.customCanvas = nullptr;
    popover.tapToSkipColor = {0, 0, 0, 0};
    // Both conditions are needed: a dark tutorial without a colour provider falls back to the
    // popover's own colours.
    if (UsesDarkPopover() && _colorProvider != nullptr) {
        popover.textColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
        popover.panelColor = _colorProvider->GetColor(ColorType::DarkPrimary);
    } else {
        popover.textColor = {0, 0, 0, 0};
        popover.panelColor = {0, 0, 0, 0};
    }
    ::SendEvent(this, std::move(popover));
}

}  // namespace Game
