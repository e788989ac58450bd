#pragma once

#include "game/core/scene/GameButtonConnector.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class AnalyticsEventDispatcher;
class BackButtonController;
class BackgroundAnimationService;
class BaseGameLogicController;
class CoinHolderViewController;
class DifficultyIndicatorView;
class ExtraWordsButtonController;
class GameAnimationController;
class InputBlockerService;
class PlayerInventory;
class SetService;
class UpperFontSizeConfig;
class UserActionLogger;
struct WheelCreatedEvent;

// The connector of the level screen's narrow button context (the top navigation and the
// extra-words button). When the wheel has been created it gives the back button, the coin counter
// and the extra-words button their models and switches them off; a hard or very hard normal level
// shows its difficulty badge. SetGameButtonStatusEvent switches them on and off. Back saves the
// level, reports the press, pauses the background and fades the level UI out before the menu
// loads; the extra-words button opens the current level's extra words (with the background
// paused). Registered eager under BaseButtonConnector only; main thread only.
class GameplayButtonConnectorNarrow final : public GameButtonConnector {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;
    void Initialize() override;
    void Dismiss() override;

private:
    void DisableGameUI() override;
    void OnWheelCreated(const WheelCreatedEvent& event) override;
    void OnBackClicked();
    void OnExtraWordsClicked();
    void ShowDifficulty();

    BackButtonController* _backButtonController = nullptr;
    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    GameAnimationController* _gameAnimationController = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    BaseGameLogicController* _logicController = nullptr;
    UserActionLogger* _userActionLogger = nullptr;
    CoinHolderViewController* _coinHolderViewController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    SetService* _setService = nullptr;
    DifficultyIndicatorView* _difficultyIndicatorView = nullptr;
};

}  // namespace Game
