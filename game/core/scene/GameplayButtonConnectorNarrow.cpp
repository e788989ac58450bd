#include "game/core/scene/GameplayButtonConnectorNarrow.h"

#include <limits>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/DifficultyType.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/sets/SetService.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/core/scene/GameAnimationController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/ui/buttons/BackButtonController.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/DifficultyIndicatorModel.h"
#include "game/ui/buttons/DifficultyIndicatorView.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

constexpr int AFTER_ALL_NEW_GAME_FOLLOWERS = std::numeric_limits<int>::max();
constexpr float DIFFICULTY_FINAL_ALPHA = 0.1f;

}  // namespace

void GameplayButtonConnectorNarrow::Inject(Lanmere::Tandrel::Injector& in) {
    in(_backButtonController);
    in(_extraWordsButtonController);
    in(_hapticProvider, false);
    in(_soundManager, false);
    in(_vfxConfig, false);
    in(_colorProvider, false);
    in(_cam, false);
    in(_gameAnimationController, false);
    in(_backgroundAnimationService, false);
    in(_analyticsEventDispatcher, false);
    in(_logicController, false);
    in(_userActionLogger, false);
    in(_coinHolderViewController);
    in(_playerInventory);
    in(_upperFontSizeConfig, false);
    in(_inputBlockerService, false);
    in(_setService, false);
    in(_difficultyIndicatorView, false);
}

void GameplayButtonConnectorNarrow::Initialize() {
    _buttonVFXData = ButtonVFXData{_vfxConfig, _cam};
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnNewGame),
                              AFTER_ALL_NEW_GAME_FOLLOWERS);
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnCompleteLevel));
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnSetGameButtonStatus));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnWheelCreated));
}

void GameplayButtonConnectorNarrow::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnNewGame));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnCompleteLevel));
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnSetGameButtonStatus));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnWheelCreated));
}

void GameplayButtonConnectorNarrow::OnNewGame(const NewGameEvent& event) { _level = event.Game; }

void GameplayButtonConnectorNarrow::OnCompleteLevel(const CompleteLevelEvent& /*event*/) { _level = nullptr; }

void GameplayButtonConnectorNarrow::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseIconButtonModel back;
    back.OnPress += TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::ButtonPressed);
    back.OnRelease += TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::ButtonReleased);
    back.ButtonVFXData = _buttonVFXData;
    if (_colorProvider != nullptr) {
        back.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
        back.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    }
    BaseIconButtonModel extraWords = back;
    back.OnClick += TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnBackClicked);
    _backButtonController->InitializeButton(back);

    CoinHolderControllerModel coins;
    coins.playerInventory = _playerInventory;
    coins.soundManager = _soundManager;
    coins.hapticProvider = _hapticProvider;
    if (_colorProvider != nullptr) coins.color = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    coins.animationInventory = Resolve<AnimationInventory>(this, true);
    coins.upperFontSizeConfig = _upperFontSizeConfig;
    coins.inputBlockerService = _inputBlockerService;
    _coinHolderViewController->InitializeView(coins);

    extraWords.OnClick += TANDREL_LISTENER(this, &GameplayButtonConnectorNarrow::OnExtraWordsClicked);
    _extraWordsButtonController->InitializeButton(extraWords);

    ShowDifficulty();
    DisableGameUI();
}

void GameplayButtonConnectorNarrow::ShowDifficulty() {
    if (LevelInfo::GetGameMode() != GameMode::Game || _setService == nullptr || _difficultyIndicatorView == nullptr) return;
    const DifficultyType difficulty = _setService->GetLevelDifficult(-1, "");
    const char* key = nullptr;
    if (difficulty == DifficultyType::Hard) key = "HardText";
    if (difficulty == DifficultyType::VeryHard) key = "VeryHardText";
    if (key == nullptr) return;
    DifficultyIndicatorModel model;
    model.Text = Lanmere::Corvane::Tools::Localization::GetText(key);
    if (_colorProvider != nullptr) {
        model.BadgeColor = _colorProvider->GetColor(ColorType::ShuffleIcon);
        model.FinalColor =
            ColorHelper::SetAlpha01(_colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons), DIFFICULTY_FINAL_ALPHA);
    }
    _difficultyIndicatorView->SetDifficulty(model);
    _difficultyIndicatorView->Show();
}

void GameplayButtonConnectorNarrow::OnSetGameButtonStatus(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) {
        EnableGameUI();
    } else {
        DisableGameUI();
    }
}

void GameplayButtonConnectorNarrow::EnableGameUI() {
    _backButtonController->EnableButton();
    _coinHolderViewController->EnableButton();
    _extraWordsButtonController->EnableButton();
}

void GameplayButtonConnectorNarrow::DisableGameUI() {
    _backButtonController->DisableButton();
    _coinHolderViewController->DisableButton();
    _extraWordsButtonController->DisableButton();
}

void GameplayButtonConnectorNarrow::OnBackClicked() {
    if (_logicController != nullptr) _logicController->OnBackButtonClicked();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->BackButtonUseEvent();
    if (_userActionLogger != nullptr) _userActionLogger->BackButtonClicked();
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    if (_gameAnimationController != nullptr) {
        _gameAnimationController->GameOutAnimation([] { SceneController::LoadMenu(); });
    } else {
        SceneController::LoadMenu();
    }
}

void GameplayButtonConnectorNarrow::OnExtraWordsClicked() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    if (_level == nullptr) return;
    SendEvent(this, ExtraWordPopupOpenEvent{{}, _level->FoundExtras});
}

void GameplayButtonConnectorNarrow::ButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void GameplayButtonConnectorNarrow::ButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

}  // namespace Game
