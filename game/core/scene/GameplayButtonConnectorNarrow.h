#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Platform::Engine {
class Camera;
}

namespace Game {

class AnalyticsEventDispatcher;
class BackButtonController;
class BackgroundAnimationService;
class BaseGameLogicController;
class BasePlatformHapticProvider;
class CoinHolderViewController;
class ColorProvider;
class DifficultyIndicatorView;
class ExtraWordsButtonController;
class GameAnimationController;
class InputBlockerService;
struct Level;
class PlayerInventory;
class SetService;
class SoundManager;
class UpperFontSizeConfig;
class UserActionLogger;
struct CompleteLevelEvent;
struct NewGameEvent;
struct SetGameButtonStatusEvent;
struct VFXConfig;
struct WheelCreatedEvent;

// The connector of the level screen's narrow button context (the top navigation and the
// extra-words button). When the wheel has been created it gives the back button, the coin counter
// and the extra-words button their models and switches them off; a hard or very hard normal level
// shows its difficulty badge. SetGameButtonStatusEvent switches them on and off. Back saves the
// level, reports the press, pauses the background and fades the level UI out before the menu
// loads; the extra-words button opens the level's extra words (with the background paused). The
// current level is the new game's (taken after everyone else), none after its completion.
// Registered eager under BaseButtonConnector only; main thread only.
class GameplayButtonConnectorNarrow final : public BaseButtonConnector,
                                            public Lanmere::Tandrel::IInitializable,
                                            public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;
    void Initialize() override;
    void Dismiss() override;

private:
    void DisableGameUI();
    void OnNewGame(const NewGameEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnWheelCreated(const WheelCreatedEvent& event);
    void OnSetGameButtonStatus(const SetGameButtonStatusEvent& event);
    void OnBackClicked();
    void OnExtraWordsClicked();
    void ButtonPressed();
    void ButtonReleased();
    void ShowDifficulty();

    BackButtonController* _backButtonController = nullptr;
    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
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
    ::Game::Level* _level = nullptr;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
