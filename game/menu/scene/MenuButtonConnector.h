#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/menu/IMenuButtonHub.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class AnimationInventory;
class ArenaLevelButtonController;
class ArenaService;
class BackgroundAnimationService;
class BasePlatformHapticProvider;
class CoinHolderViewController;
class ColorProvider;
class IMenuFeatureButton;
class InputBlockerService;
class LanguageService;
class MenuAnimationController;
class MenuFeatureButtonList;
class MenuMiddleHolderView;
class MenuOpeningChain;
class MonoActionService;
class PlayButtonController;
class PlayButtonView;
class PlayerInventory;
class PublicRelationsService;
class SoundManager;
class UpperFontSizeConfig;
struct AnimationConfig;
struct AnimateLevelProgressEvent;
struct ReinitializeMenuEvent;
struct VFXConfig;

// The menu's button hub. At each set-up (its creation, and every ReinitializeMenuEvent from the
// daily screen) it builds the play button's model and the coin counter, and runs the set-up of every
// feature button the menu's installer listed (each a small binder beside its feature, through the
// kit the hub offers them: the shared parts of the models, the locks, the columns, the one-shot
// introductions and popovers). It places the feature buttons in two columns: each column sorted by
// the controllers' priorities (ties keep the order in which the buttons entered, so equal
// priorities never swap between visits), a button taking the next slot 68 units lower when it shows
// or its controller keeps it a slot while hidden; three buttons in a column raise the middle holder
// to its tallest layout, two to its extended one. The play button's tap fades the menu out and loads
// the level.
//
// It follows the events of its buttons and of the menu's opening chain (MenuOpeningChain) from its
// first set-up until it is dismissed.
//
// Eager service of the menu's button context, exposed as BaseButtonConnector. Main thread only.
class MenuButtonConnector final : public BaseButtonConnector,
                                  public IMenuButtonHub,
                                  public IMenuButtonKit,
                                  public Lanmere::Tandrel::IInitializable,
                                  public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* PLAY_BUTTON_TEXT_KEY = "PlayButtonText";
    static constexpr const char* NIRVANA_PLAY_BUTTON_TEXT = "NirvanaPlayBtnText";
    static constexpr const char* UNLOCK_AT_TEXT = "UnlockAtText";
    static constexpr float BUTTON_SIZE = 56;
    static constexpr float BUTTON_GAP = 12;
    static constexpr float COLUMN_X = 28;
    static constexpr float REINITIALIZE_ANIMATION_DELAY = 2.5f;

    MenuButtonConnector() = default;
    MenuButtonConnector(const MenuButtonConnector&) = delete;
    MenuButtonConnector& operator=(const MenuButtonConnector&) = delete;
    ~MenuButtonConnector() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    // The hub's buttons start or stop taking touches (the menu's fades).
    void EnableGameUI() override;
    void DisableGameUI() override;

    BaseTextButtonModel GetPlayButtonModel();
    void SetupButtons();
    void HandleButtonPlacement();
    void SetMiddleButtonLayout();

    // The columns as the last set-up placed them.
    const std::vector<BaseEventButtonController*>& LeftColumn() const { return _leftSideVerticalButtons; }
    const std::vector<BaseEventButtonController*>& RightColumn() const { return _rightSideVerticalButtons; }
    float DailyLevelAnimationDelay() const { return _dailyLevelAnimationDelay; }
    bool WaitingForTutorialCompletion() const;
    bool WaitingForWelcomeBack() const;

    // IMenuButtonKit
    void FillButtonModel(BaseButtonModel& model) const override;
    void FillFeatureModel(BaseBadgeButtonModel& model) const override;
    DailyLevelButtonColorData ButtonColorData() const override;
    ButtonBadgeViewData DefaultBadgeViewData(const std::string& text = "") const override;
    ButtonLockViewModel LockViewModel(ButtonLockType type, std::int32_t minLevel, Platform::Engine::RectTransform* rect) override;
    const ButtonLockParameters& LockParameters() const override { return _buttonLockParameters; }
    float ProgressAnimationDelay() const override { return _dailyLevelAnimationDelay; }
    std::int32_t PlayerLevel() const override;
    void EnterColumn(MenuColumn column, BaseEventButtonController* button) override;
    void PlayButtonIntro(BaseDoubleIconButtonView& view, const char* popoverKey, float xOffset) override;
    void ShowDelayedPopover(const char* key, Platform::Engine::RectTransform* target, float xOffset, float yOffset) override;
    void BlockInput(float seconds) override;
    void HideMenu() override;
    void ButtonPressed() override;
    void ButtonReleased() override;
    void StopWaitingForTutorial() override;
    void LoadGameScene() override;

private:
    // The play button leads into the arena.
    bool PlaysArena() const;
    void Follow();
    void Unfollow();

    void InitializeUpcomingChapterText();
    void ShowPopover(const std::string& message, Platform::Engine::RectTransform* target, float xOffset, float yOffset);

    void PlayButtonClicked();
    void PlayButtonPressed();

    void OnReinitializeMenuAfterDaily(const ReinitializeMenuEvent& event);
    void OnLevelProgressMade(const AnimateLevelProgressEvent& event);

    // Buttons and views.
    PlayButtonView* _playButtonView = nullptr;
    PlayButtonController* _playButtonController = nullptr;
    ArenaLevelButtonController* _arenaLevelButtonController = nullptr;
    MenuFeatureButtonList* _featureButtonList = nullptr;
    std::vector<IMenuFeatureButton*> _featureButtons;
    CoinHolderViewController* _coinHolderViewController = nullptr;
    MenuMiddleHolderView* _buttonHolderView = nullptr;
    MenuAnimationController* _menuAnimationController = nullptr;
    MenuOpeningChain* _openingChain = nullptr;

    // Services.
    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    LanguageService* _languageService = nullptr;
    ArenaService* _arenaService = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;

    // State.
    std::vector<BaseEventButtonController*> _leftSideVerticalButtons;
    std::vector<BaseEventButtonController*> _rightSideVerticalButtons;
    ButtonVFXData _buttonVFXData;
    ButtonLockParameters _buttonLockParameters;
    float _dailyLevelAnimationDelay = 0;
    bool _subscribed = false;
    bool _playStarted = false;
    std::vector<Platform::Tween::Tween> _popoverDelays;
};

}  // namespace Game
