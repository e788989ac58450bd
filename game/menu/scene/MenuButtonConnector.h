#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/menu/IMenuButtonHub.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/ButtonLockViewModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class Camera;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class AnimationInventory;
class ArenaLevelButtonController;
class ArenaService;
class BackgroundAnimationService;
class BaseDoubleIconButtonView;
class BaseEventButtonController;
class BasePlatformHapticProvider;
class BotanicButtonController;
class BotanicService;
class CoinHolderViewController;
class ColorProvider;
class DailyGameService;
class DailyGiftButtonController;
class DailyGiftService;
class DailyLevelButtonController;
class DailyQuestButtonController;
class DailyQuestService;
class DailyTransitionHelper;
class ExploreButtonController;
class ExploreService;
class InputBlockerService;
class KintsugiButtonController;
class KintsugiService;
class LanguageService;
class MatchaDashButtonController;
class MatchaDashService;
class MenuAnimationController;
class MenuMiddleHolderView;
class MenuStreakButtonView;
class MiniGameButtonController;
class MiniGameService;
class MonoActionService;
class NoAdsButtonController;
class NoAdsButtonHelper;
class PlayButtonController;
class PlayButtonView;
class PlayerInventory;
class ProfileButtonController;
class ProfileColorConfigProvider;
class ProfileService;
class PublicRelationsService;
class SettingsButtonController;
class SoundManager;
class StreakService;
class TimedOfferButtonController;
class TimedOfferService;
class UpperFontSizeConfig;
class WelcomeBackService;
struct AnimationConfig;
struct BaseBadgeButtonModel;
struct BaseIconButtonModel;
struct BotanicButtonModel;
struct ButtonTutorialCompletedEvent;
struct DailyGiftButtonModel;
struct DailyLevelButtonModel;
struct DailyQuestButtonModel;
struct ExploreButtonModel;
struct FadeUIEvent;
struct ForceOpenBeforeFadeEvent;
struct KintsugiButtonModel;
struct MatchaDashButtonModel;
struct MiniGameButtonModel;
struct TimedOfferButtonModel;
struct VFXConfig;
struct AnimateLevelProgressEvent;
struct BotanicPopupClosedEvent;
struct HourlyFreeGiftClaimedEvent;
struct KintsugiPopupClosedEvent;
struct MatchaDashPopupClosedEvent;
struct ReinitializeMenuEvent;
struct StreakUpdatedEvent;
struct TimedOfferPurchasedEvent;

// The menu's button hub. At each set-up (its creation, and every ReinitializeMenuEvent from the
// daily screen) it decides which buttons show, builds each button's model (texts, colours, badges,
// locks, callbacks) and places the feature buttons in two columns: each column sorted by the
// controllers' priorities (ties keep the order in which the buttons entered, so equal priorities
// never swap between visits), a button taking the next slot 68 units lower when it shows or its
// controller keeps it a slot while hidden; three buttons in a column raise the middle holder to its
// tallest layout, two to its extended one. Clicks hide the menu and raise the event that opens the
// matching popup.
//
// It also runs the menu's opening chain: when the menu is ready to appear, a due daily quest,
// vase-repair or plant-growing popup opens at once over the hidden menu, else the menu fades in;
// every fade-in then gives a due welcome-back reward its turn (waiting for it to close), announces
// ForceOpenHandledEvent for the button tutorials (waiting for one that is due), and opens at most one
// due feature popup after its delay (daily quest 0.5 s, vase-repair 1.4 s, plant-growing 1.4 s,
// dash 1.1 s) with the input blocked until it opens. New buttons get their one-shot introductions,
// and the mini-game's temple stones are granted once per run of active weekdays (keyed by the run's
// last day, "yyyyMMdd", under "MiniGameGrantedPeriod") and cleared outside them.
//
// Eager service of the menu's button context, exposed as BaseButtonConnector; it follows its
// events from its first set-up until it is dismissed. Main thread only.
class MenuButtonConnector final : public BaseButtonConnector,
                                  public IMenuButtonHub,
                                  public Lanmere::Tandrel::IInitializable,
                                  public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* PLAY_BUTTON_TEXT_KEY = "PlayButtonText";
    static constexpr const char* NIRVANA_PLAY_BUTTON_TEXT = "NirvanaPlayBtnText";
    static constexpr const char* TIMED_OFFER_HOLDER_BADGE_TEXT = "OfferHolderText";
    static constexpr const char* UNLOCK_AT_TEXT = "UnlockAtText";
    static constexpr float BUTTON_SIZE = 56;
    static constexpr float BUTTON_GAP = 12;
    static constexpr float COLUMN_X = 28;
    static constexpr float DAILY_FORCE_OPEN_DELAY = 0.5f;
    static constexpr float KINTSUGI_FORCE_OPEN_DELAY = 1.4f;
    static constexpr float BOTANIC_FORCE_OPEN_DELAY = 1.4f;
    static constexpr float MATCHA_FORCE_OPEN_DELAY = 1.1f;
    static constexpr float REINITIALIZE_ANIMATION_DELAY = 2.5f;
    static constexpr const char* MINIGAME_PERIOD_KEY = "MiniGameGrantedPeriod";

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
    bool WaitingForTutorialCompletion() const { return _waitingForTutorialCompletion; }
    bool WaitingForWelcomeBack() const { return _waitingForWelcomeBack; }

    // The click handlers, as the buttons and the opening chain call them.
    void OnDailyQuestButtonClick(bool isForcedOpen, float fadeFrom);
    void OnKintsugiButtonClick(bool forcedOpen, const std::function<void()>& onBeforeOpen);
    void OnBotanicButtonClick(bool forcedOpen, const std::function<void()>& onBeforeOpen);
    void OnMatchaDashButtonClick();

    // The opening chain's steps.
    bool HasPendingForceOpen();
    bool HasPendingTutorials();
    bool TryShowForceOpen();
    void GrantInitialTempleStones();
    void ClearTempleStones();

private:
    using ListenerAction = Lanmere::Tandrel::Listener<void()>;

    void Follow();
    void Unfollow();

    void HandleNoAdsButton();
    void HandleDailyGift();
    void HandleDailyQuest();
    void HandleKintsugiButton();
    void HandleBotanicButton();
    void HandleMatchaDashButton();
    void HandleStreakButton();
    void HandleDailyLevelButton();
    void HandleExploreButton();
    void HandleTimedOfferButton();
    void HandleMiniGameButton();
    void HandeProfileButton();
    void InitializeUpcomingChapterText();
    void UpdateDailyGiftBadge();
    void StartDailyGiftTimer();

    DailyLevelButtonColorData GetButtonColorData() const;
    ButtonBadgeViewData GetDefaultBadgeViewData(const std::string& text = "") const;
    ButtonLockViewModel GetLockViewModel(ButtonLockType type, std::int32_t minLevel, Platform::Engine::RectTransform* rect);
    void FillFeatureModel(BaseBadgeButtonModel& model) const;
    DailyLevelButtonModel GetDailyLevelButtonModel();
    DailyQuestButtonModel GetDailyQuestButtonModel(std::int32_t questCount, bool hasPendingKoiIntro);
    KintsugiButtonModel GetKintsugiButtonModel(bool isTutorialActive);
    BotanicButtonModel GetBotanicButtonModel(bool isTutorialActive);
    MatchaDashButtonModel GetMatchaDashButtonModel();
    TimedOfferButtonModel GetTimedOfferButtonModel();
    MiniGameButtonModel GetMiniGameButtonModel();
    BaseBadgeButtonModel GetNoAdsButtonModel();
    DailyGiftButtonModel GetDailyGiftButtonModel(bool badgeActive);
    ExploreButtonModel GetExploreButtonModel(bool badgeActive);
    BaseIconButtonModel GetSettingsButtonModel();
    BaseBadgeButtonModel GetProfileButtonModel();

    // The one-shot introductions of new buttons.
    void PlayButtonIntro(BaseDoubleIconButtonView& view, const char* popoverKey, float xOffset);
    void ShowPopover(const std::string& message, Platform::Engine::RectTransform* target, float xOffset, float yOffset);
    void ShowDelayedPopover(const char* key, Platform::Engine::RectTransform* target, float xOffset, float yOffset);

    // Click handlers.
    void PlayButtonClicked();
    void PlayButtonPressed();
    void ButtonPressed();
    void ButtonReleased();
    void OnDailyPuzzleButtonClick();
    void DailyPlayButtonClicked();
    void OnDailyGiftButtonClick();
    void OnDailyQuestButtonClicked() { OnDailyQuestButtonClick(false, 1); }
    void OnKintsugiButtonClicked() { OnKintsugiButtonClick(false, nullptr); }
    void OnBotanicButtonClicked() { OnBotanicButtonClick(false, nullptr); }
    void OnMiniGameButtonClicked();
    void OnMiniGameStageEntered();
    void OnMiniGamePopupClosed();
    void OnTimedOfferButtonClicked();
    void OnStreakButtonClicked();
    void OnExploreButtonClick();
    void ExploreButtonPressed();
    void OnProfileButtonClick();
    void OnSettingsButtonClick();
    void OnNoAdsButtonClick();
    void OnDailyProgressAnimationPlay();
    void HideMenu();
    void LoadGameScene();

    // Bus handlers.
    void OnReinitializeMenuAfterDaily(const ReinitializeMenuEvent& event);
    void HourlyGiftClaimed(const HourlyFreeGiftClaimedEvent& event);
    void OnLevelProgressMade(const AnimateLevelProgressEvent& event);
    void OnTimedOfferPurchased(const TimedOfferPurchasedEvent& event);
    void OnForceOpenBeforeFade(const ForceOpenBeforeFadeEvent& event);
    void OnUIFaded(const FadeUIEvent& payload);
    void OnButtonTutorialCompleted(const ButtonTutorialCompletedEvent& event);
    void OnStreakUpdated(const StreakUpdatedEvent& event);
    void OnKintsugiPopupClosed(const KintsugiPopupClosedEvent& event);
    void OnBotanicPopupClosed(const BotanicPopupClosedEvent& event);
    void OnMatchaDashPopupClosed(const MatchaDashPopupClosedEvent& event);

    // The opening chain.
    void ShowForceOpenImmediate();
    void ContinueAfterWelcomeBack();
    void ContinueAfterTutorials();
    void TryShowMatchaDashForceOpen();
    void PlayDailyQuestHolderAnimation();
    bool IsDaily();
    bool DailyQuestForceOpenWanted();
    bool KintsugiForceOpenWanted();
    bool BotanicForceOpenWanted();
    void ScheduleForceOpen(float delay, std::function<void()> open);

    std::int32_t PlayerLevel();
    static bool ViewActive(const BaseEventButtonController* controller);
    static void SetViewActive(BaseEventButtonController* controller, bool active);

    // Buttons and views.
    PlayButtonView* _playButtonView = nullptr;
    PlayButtonController* _playButtonController = nullptr;
    ArenaLevelButtonController* _arenaLevelButtonController = nullptr;
    SettingsButtonController* _settingsButtonController = nullptr;
    DailyLevelButtonController* _dailyLevelButtonController = nullptr;
    DailyGiftButtonController* _dailyGiftButtonController = nullptr;
    DailyQuestButtonController* _dailyQuestButtonController = nullptr;
    KintsugiButtonController* _kintsugiButtonController = nullptr;
    BotanicButtonController* _botanicButtonController = nullptr;
    MatchaDashButtonController* _matchaDashButtonController = nullptr;
    MiniGameButtonController* _miniGameButtonController = nullptr;
    TimedOfferButtonController* _timedOfferButtonController = nullptr;
    ExploreButtonController* _exploreButtonController = nullptr;
    ProfileButtonController* _profileButtonController = nullptr;
    NoAdsButtonController* _noAdsButtonController = nullptr;
    MenuStreakButtonView* _menuStreakButtonView = nullptr;
    CoinHolderViewController* _coinHolderViewController = nullptr;
    MenuMiddleHolderView* _buttonHolderView = nullptr;
    MenuAnimationController* _menuAnimationController = nullptr;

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
    NoAdsButtonHelper* _noAdsButtonHelper = nullptr;
    ArenaService* _arenaService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    DailyGiftService* _dailyGiftService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    KintsugiService* _kintsugiService = nullptr;
    BotanicService* _botanicService = nullptr;
    MatchaDashService* _matchaDashService = nullptr;
    MiniGameService* _miniGameService = nullptr;
    TimedOfferService* _timedOfferService = nullptr;
    ExploreService* _exploreService = nullptr;
    StreakService* _streakService = nullptr;
    WelcomeBackService* _welcomeBackService = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    ProfileService* _profileService = nullptr;
    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
    DailyTransitionHelper* _dailyTransitionHelper = nullptr;

    // State.
    std::vector<BaseEventButtonController*> _leftSideVerticalButtons;
    std::vector<BaseEventButtonController*> _rightSideVerticalButtons;
    ButtonVFXData _buttonVFXData;
    ButtonLockParameters _buttonLockParameters;
    float _dailyLevelAnimationDelay = 0;
    bool _subscribed = false;
    bool _waitingForTutorialCompletion = false;
    bool _waitingForWelcomeBack = false;
    bool _playStarted = false;
    Platform::Tween::Tween _forceOpenDelay;
    std::vector<Platform::Tween::Tween> _popoverDelays;
    Platform::Engine::RoutineHandle _dailyGiftTimer;
};

}  // namespace Game
