/*
 * Wires the two hint buttons to the hint logic and switches them as a pair. OnWheelCreated builds
 * one shared model with the press and release handling, copies it for each button, adds that
 * button's own click and ends with both disabled. EnableGameUI and DisableGameUI then toggle just
 * these two buttons and leave the rewarded one alone.
 */
#include "game/core/scene/GameplayButtonConnectorWide.h"

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/hints/HintController.h"
#include "game/core/hints/MultipleHintController.h"
#include "game/core/scene/InGameRewardedButtonController.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

void GameplayButtonConnectorWide::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController);
    in(_multipleHintButtonController);
    in(_hintController);
    in(_multipleHintController);
    // Optional, so its use below is null-checked; the four dependencies above are used without a
    // check and have to be bound.
    in(_inGameRewardedButtonController, false);
    GameButtonConnector::Inject(in);
}

void GameplayButtonConnectorWide::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseButtonModel model;
    model.OnPress += TANDREL_LISTENER(this, &GameplayButtonConnectorWide::ButtonPressed);
    model.OnRelease += TANDREL_LISTENER(this, &GameplayButtonConnectorWide::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    if (_colorProvider != nullptr) model.RippleColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha5);
    // Each button takes its own copy before its click is added; with both clicks on one model, a
    // single tap would use both boosters.
    BaseButtonModel hint = model;
    hint.OnClick += TANDREL_LISTENER(_hintController, &HintController::UseHint);
    _hintButtonController->InitializeButton(hint);
    BaseButtonModel multiple = model;
    multiple.OnClick += TANDREL_LISTENER(_multipleHintController, &MultipleHintController::UseHint);
    _multipleHintButtonController->InitializeButton(multiple);
    if (_inGameRewardedButtonController != nullptr) _inGameRewardedButtonController->SetupInGameRewardedButton();
    // Runs after both models are set, so the buttons stay off until EnableGameUI.
    DisableGameUI();
}

void GameplayButtonConnectorWide::EnableGameUI() {
    _hintButtonController->EnableButton();
    _multipleHintButtonController->EnableButton();
}

void GameplayButtonConnectorWide::DisableGameUI() {
    _hintButtonController->DisableButton();
    _multipleHintButtonController->DisableButton();
}

}  // namespace Game
