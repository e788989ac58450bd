#include "game/core/scene/TutorialButtonConnector.h"

#include <limits>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"

namespace Game {
namespace {

constexpr int AFTER_EVERY_NEW_GAME_FOLLOWER = std::numeric_limits<int>::max();

}  // namespace

void TutorialButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    in(_extraWordsButtonController);
    in(_hapticProvider, false);
    in(_soundManager, false);
    in(_vfxConfig, false);
    in(_colorProvider, false);
    in(_cam, false);
    in(_playerInventory, false);
}

void TutorialButtonConnector::Initialize() {
    _buttonVFXData = ButtonVFXData{_vfxConfig, _cam};
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnNewGame), AFTER_EVERY_NEW_GAME_FOLLOWER);
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnCompleteLevel));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnWheelCreated));
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordFound));
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnSetGameButtonStatus));
}

void TutorialButtonConnector::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnNewGame));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnCompleteLevel));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnWheelCreated));
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordFound));
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &TutorialButtonConnector::OnSetGameButtonStatus));
}

void TutorialButtonConnector::OnNewGame(const NewGameEvent& event) { _level = event.Game; }

void TutorialButtonConnector::OnCompleteLevel(const CompleteLevelEvent& /*event*/) { _level = nullptr; }

void TutorialButtonConnector::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseIconButtonModel model;
    model.OnClick += TANDREL_LISTENER(this, &TutorialButtonConnector::OnExtraWordsClicked);
    model.OnPress += TANDREL_LISTENER(this, &TutorialButtonConnector::ButtonPressed);
    model.OnRelease += TANDREL_LISTENER(this, &TutorialButtonConnector::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    if (_colorProvider != nullptr) {
        model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
        model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    }
    _extraWordsButtonController->InitializeButton(model);
    DisableGameUI();
}

void TutorialButtonConnector::OnExtraWordFound(const ExtraWordFoundEvent& /*event*/) {
    _extraWordsButtonController->SetButtonStatus(true);
}

void TutorialButtonConnector::OnSetGameButtonStatus(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) {
        EnableGameUI();
    } else {
        DisableGameUI();
    }
}

void TutorialButtonConnector::EnableGameUI() { _extraWordsButtonController->EnableButton(); }

void TutorialButtonConnector::DisableGameUI() { _extraWordsButtonController->DisableButton(); }

void TutorialButtonConnector::OnExtraWordsClicked() {
    if (_level == nullptr) return;
    SendEvent(this, ExtraWordPopupOpenEvent{{}, _level->FoundExtras});
}

void TutorialButtonConnector::ButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void TutorialButtonConnector::ButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

}  // namespace Game
