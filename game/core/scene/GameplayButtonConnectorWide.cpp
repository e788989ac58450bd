#include "game/core/scene/GameplayButtonConnectorWide.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/hints/HintController.h"
#include "game/core/hints/MultipleHintController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"

namespace Game {

void GameplayButtonConnectorWide::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController);
    in(_multipleHintButtonController);
    in(_hapticProvider, false);
    in(_hintController);
    in(_multipleHintController);
    in(_soundManager, false);
    in(_vfxConfig, false);
    in(_colorProvider, false);
    in(_cam, false);
}

void GameplayButtonConnectorWide::Initialize() {
    _buttonVFXData = ButtonVFXData{_vfxConfig, _cam};
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorWide::OnSetGameButtonStatus));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorWide::OnWheelCreated));
}

void GameplayButtonConnectorWide::Dismiss() {
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorWide::OnSetGameButtonStatus));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorWide::OnWheelCreated));
}

void GameplayButtonConnectorWide::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseButtonModel model;
    model.OnPress += TANDREL_LISTENER(this, &GameplayButtonConnectorWide::ButtonPressed);
    model.OnRelease += TANDREL_LISTENER(this, &GameplayButtonConnectorWide::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    if (_colorProvider != nullptr) model.RippleColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha5);
    BaseButtonModel hint = model;
    hint.OnClick += TANDREL_LISTENER(_hintController, &HintController::UseHint);
    _hintButtonController->InitializeButton(hint);
    BaseButtonModel multiple = model;
    multiple.OnClick += TANDREL_LISTENER(_multipleHintController, &MultipleHintController::UseHint);
    _multipleHintButtonController->InitializeButton(multiple);
    DisableGameUI();
}

void GameplayButtonConnectorWide::OnSetGameButtonStatus(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) {
        EnableGameUI();
    } else {
        DisableGameUI();
    }
}

void GameplayButtonConnectorWide::EnableGameUI() {
    _hintButtonController->EnableButton();
    _multipleHintButtonController->EnableButton();
}

void GameplayButtonConnectorWide::DisableGameUI() {
    _hintButtonController->DisableButton();
    _multipleHintButtonController->DisableButton();
}

void GameplayButtonConnectorWide::ButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void GameplayButtonConnectorWide::ButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

}  // namespace Game
