/*
 * Connects the narrow bar's back button, coin holder, extra-words button and difficulty badge to
 * the game's services. Setup waits for the wheel: OnWheelCreated fills the models, initializes the
 * three controls and leaves them disabled until EnableGameUI is called. Services injected as
 * optional are checked for null before they are called, so the bar also works in a context that
 * binds fewer of them. The back button ends in a menu load, after the out animation where there is
 * one.
 */
#include "game/core/scene/GameplayButtonConnectorNarrow.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/DifficultyType.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/sets/SetService.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/core/scene/GameAnimationController.h"
#include "game/presentation/SoundManager.h"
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
#include "game/ui/popups/StandInPopups.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

// An opacity on the 0 to 1 scale, so the badge's final colour keeps a tenth of full opacity.
constexpr float DIFFICULTY_FINAL_ALPHA = 0.1f;

}  // namespace

// A second argument of false marks a service that may be missing and then stays null; the others
// are required.
void GameplayButtonConnectorNarrow::Inject(Lanmere::Tandrel::Injector& in) {
    in(_backButtonController);
    in(_extraWordsButtonController);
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
    // The base asks for the members it shares with this class, such as _soundManager,
    // _hapticProvider and _colorProvider, which are used below but not requested above.
    GameButtonConnector::Inject(in);
}

void GameplayButtonConnectorNarrow::Initialize() {
    GameButtonConnector::Initialize();
    FollowCurrentLevel();
}

void GameplayButtonConnectorNarrow::Dismiss() {
    // Undoes Initialize in reverse order, so the level is unfollowed while the base is still set
    // up.
    UnfollowCurrentLevel();
    GameButtonConnector::Dismiss();
}

void GameplayButtonConnectorNarrow::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    BaseIconButtonModel back = TopNavigationButtonModel();
    BaseIconButtonModel extraWords = WheelSideButtonModel();
    // The listener is added before the model is handed over, so the button has its click action
    // from the start.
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

    // The badge is handled apart from the three controls; disabling comes last because it acts on
    // controllers initialized above.
    ShowDifficulty();
    DisableGameUI();
}

// Shows the badge in the normal mode only, and there only for Hard and VeryHard. For another
// difficulty the key stays null and the view is not touched. Without a colour provider the badge
// still appears, with the model's default colours.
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
    // The logic is told first, while the game mode is still the one being played; the mode may be
    // reset further down.
    if (_logicController != nullptr) _logicController->OnBackButtonClicked();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->BackButtonUseEvent();
    if (_userActionLogger != nullptr) _userActionLogger->BackButtonClicked();
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    // Out of a daily level the menu would open the daily popup, where a started puzzle goes on;
    // while that popup opens nothing, the way back leaves the daily mode as the stage's end does.
    if (LevelInfo::GetGameMode() == GameMode::DailyMeta && !StandInPopups::Open()) LevelInfo::SetGameMode(GameMode::Game);
    // The menu loads only when the out animation calls back. The lambda captures nothing, so it
    // does not depend on this object still being there.
    if (_gameAnimationController != nullptr) {
        _gameAnimationController->GameOutAnimation([] { SceneController::LoadMenu(); });
    } else {
        SceneController::LoadMenu();
    }
}

void GameplayButtonConnectorNarrow::OnExtraWordsClicked() {
    // The background animation is paused before the popup opens, as it is on the way back to the
    // menu.
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    OpenExtraWords();
}

}  // namespace Game
