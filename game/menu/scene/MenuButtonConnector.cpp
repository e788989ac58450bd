#include "game/menu/scene/MenuButtonConnector.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/animations/DailyQuestHolderAnimation.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyGiftService.h"
#include "game/daily/DailyTransitionHelper.h"
#include "game/daily/StreakService.h"
#include "game/daily/WelcomeBackService.h"
#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/NoAdsButtonHelper.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/economy/items/ExploreSetBadgeShowItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/NoAdsTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/StreakButtonPopoverTutorialItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/ExploreService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/ArenaLevelButtonController.h"
#include "game/menu/MenuAnimationController.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/menu/MenuStreakButtonView.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/menu/PlayButtonController.h"
#include "game/menu/ProfileButtonController.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/menu/PublicRelationsService.h"
#include "game/minigame/MiniGameButtonModel.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/profile/ProfileService.h"
#include "game/profile/language/LanguageService.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AnimateLevelProgressEvent.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/DailyGiftButtonPressedEvent.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/events/HourlyFreeGiftClaimedEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/events/TimedOfferPurchasedEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/items/ExploreTutorialItem.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/types/GameMode.h"
#include "game/shell/types/SceneType.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyGiftButtonController.h"
#include "game/ui/buttons/DailyLevelButtonModel.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/DailyQuestButtonModel.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/buttons/ExploreButtonController.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/MatchaDashButtonController.h"
#include "game/ui/buttons/MatchaDashButtonView.h"
#include "game/ui/buttons/NoAdsButtonController.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/TimedOfferButtonController.h"
#include "game/ui/buttons/TimedOfferButtonModel.h"
#include "game/ui/buttons/TimedOfferButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

// The stage progress a staged event's button shows (the vase repair's and the plant growing's),
// read from the event's service.
template <class Service>
void FillStageProgress(EventStageProgress& model, const Service& service) {
    model.PreviousProgress = service.GetPreviousHolderProgress();
    model.CurrentProgress = service.GetCurrentLevelProgress();
    model.TargetProgress = service.GetTargetLevelProgress();
    model.PreviousStageIndex = service.GetPreviousHolderStage();
    model.PreviousTargetProgress = model.PreviousStageIndex < 0 ? 0 : service.GetStageTarget(model.PreviousStageIndex);
    model.CurrentStageIndex = service.GetCurrentStageIndex();
    model.TotalStages = service.TotalStageCount();
    model.ShouldShowHolderBadge = service.ShouldShowHolderBadge;
}

using Listener = Lanmere::Tandrel::Listener<void()>;

// Every "@" of the text replaced by the number.
std::string WithNumber(std::string text, std::int32_t number) {
    const std::string value = std::to_string(number);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

// Loads the game scene from within the next frame: a click arrives between frames, where a load
// would replace the scene at once under the event system that is still delivering the click.
Platform::Engine::Routine LoadGameNextFrame() {
    co_await Platform::Engine::NextFrame{};
    SceneController::LoadGame();
}

ButtonLockType LockTypeAt(std::int32_t level, std::int32_t minLevel) {
    if (level < minLevel) return ButtonLockType::Locked;
    return level == minLevel ? ButtonLockType::ImpendingUnlock : ButtonLockType::Unlocked;
}

Platform::Engine::RectTransform* RectOf(const BaseButtonController* controller) {
    if (controller == nullptr || controller->GetView() == nullptr) return nullptr;
    return controller->GetView()->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

template <class TView>
TView* ViewOf(const BaseButtonController* controller) {
    return controller != nullptr ? dynamic_cast<TView*>(controller->GetView()) : nullptr;
}

void SetBadge(const BaseButtonController* controller, bool active) {
    if (auto* badge = ViewOf<IBadgeButton>(controller)) badge->SetBadgeActive(active);
}

}  // namespace

MenuButtonConnector::~MenuButtonConnector() {
    _forceOpenDelay.Kill();
    for (auto& delay : _popoverDelays) delay.Kill();
}

void MenuButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playButtonView, false);
    in(_playButtonController, false);
    in(_arenaLevelButtonController, false);
    in(_settingsButtonController, false);
    in(_dailyLevelButtonController, false);
    in(_dailyGiftButtonController, false);
    in(_dailyQuestButtonController, false);
    in(_kintsugiButtonController, false);
    in(_botanicButtonController, false);
    in(_matchaDashButtonController, false);
    in(_miniGameButtonController, false);
    in(_timedOfferButtonController, false);
    in(_exploreButtonController, false);
    in(_profileButtonController, false);
    in(_noAdsButtonController, false);
    in(_menuStreakButtonView, false);
    in(_coinHolderViewController, false);
    in(_buttonHolderView, false);
    in(_menuAnimationController, false);
    in(_monoActionService);
    in(_playerInventory);
    in(_animationInventory, false);
    in(_inputBlockerService);
    in(_soundManager);
    in(_hapticProvider);
    in(_mainCamera, false);
    in(_colorProvider);
    in(_vfxConfig, false);
    in(_animationConfig, false);
    in(_backgroundAnimationService, false);
    in(_upperFontSizeConfig, false);
    in(_languageService, false);
    in(_noAdsButtonHelper, false);
    in(_arenaService, false);
    in(_dailyGameService);
    in(_dailyGiftService);
    in(_dailyQuestService);
    in(_kintsugiService);
    in(_botanicService);
    in(_matchaDashService);
    in(_miniGameService);
    in(_timedOfferService, false);
    in(_exploreService);
    in(_streakService);
    in(_welcomeBackService);
    in(_publicRelationsService, false);
    in(_profileService, false);
    in(_profileColorConfigProvider, false);
    in(_dailyTransitionHelper, false);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void MenuButtonConnector::Initialize() {
    if (_menuAnimationController != nullptr) _menuAnimationController->SetButtonConnector(this);
    const auto parameters = RemoteConfigController::buttonLockParameters();
    _buttonLockParameters = parameters != nullptr ? *parameters : ButtonLockParameters{};
    SetupButtons();
    HandleNoAdsButton();
    HandleDailyGift();
    HandleDailyQuest();
    HandleKintsugiButton();
    HandleBotanicButton();
    HandleMatchaDashButton();
    HandleStreakButton();
    HandleDailyLevelButton();
    HandleExploreButton();
    HandleTimedOfferButton();
    HandleMiniGameButton();
    HandeProfileButton();
    InitializeUpcomingChapterText();
    SetMiddleButtonLayout();
    HandleButtonPlacement();
    if (!_subscribed) Follow();
}

void MenuButtonConnector::Follow() {
    _subscribed = true;
    FollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnReinitializeMenuAfterDaily));
    FollowEvent<HourlyFreeGiftClaimedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::HourlyGiftClaimed));
    FollowEvent<AnimateLevelProgressEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnLevelProgressMade));
    FollowEvent<TimedOfferPurchasedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnTimedOfferPurchased));
    FollowEvent<ForceOpenBeforeFadeEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnForceOpenBeforeFade));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnUIFaded));
    FollowEvent<ButtonTutorialCompletedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnButtonTutorialCompleted));
    FollowEvent<StreakUpdatedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnStreakUpdated));
    FollowEvent<KintsugiPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnKintsugiPopupClosed));
    FollowEvent<BotanicPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnBotanicPopupClosed));
    FollowEvent<MatchaDashPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnMatchaDashPopupClosed));
}

void MenuButtonConnector::Unfollow() {
    _subscribed = false;
    UnfollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnReinitializeMenuAfterDaily));
    UnfollowEvent<HourlyFreeGiftClaimedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::HourlyGiftClaimed));
    UnfollowEvent<AnimateLevelProgressEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnLevelProgressMade));
    UnfollowEvent<TimedOfferPurchasedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnTimedOfferPurchased));
    UnfollowEvent<ForceOpenBeforeFadeEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnForceOpenBeforeFade));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnUIFaded));
    UnfollowEvent<ButtonTutorialCompletedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnButtonTutorialCompleted));
    UnfollowEvent<StreakUpdatedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnStreakUpdated));
    UnfollowEvent<KintsugiPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnKintsugiPopupClosed));
    UnfollowEvent<BotanicPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnBotanicPopupClosed));
    UnfollowEvent<MatchaDashPopupClosedEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnMatchaDashPopupClosed));
}

void MenuButtonConnector::Dismiss() {
    _forceOpenDelay.Kill();
    for (auto& delay : _popoverDelays) delay.Kill();
    _popoverDelays.clear();
    if (_dailyGiftTimer.IsRunning()) _monoActionService->RemoveCoroutine(_dailyGiftTimer);
    _dailyGiftTimer = {};
    if (_subscribed) Unfollow();
}

void MenuButtonConnector::SetupButtons() {
    _leftSideVerticalButtons.clear();
    _rightSideVerticalButtons.clear();
    _buttonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    if (_playButtonController != nullptr) {
        _playButtonController->InitializeButton(GetPlayButtonModel());
    }
    if (_dailyLevelButtonController != nullptr) _dailyLevelButtonController->InitializeButton(GetDailyLevelButtonModel());
    if (_settingsButtonController != nullptr) _settingsButtonController->InitializeButton(GetSettingsButtonModel());
    if (_coinHolderViewController != nullptr) {
        CoinHolderControllerModel coins;
        coins.playerInventory = _playerInventory;
        coins.soundManager = _soundManager;
        coins.hapticProvider = _hapticProvider;
        coins.color = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
        coins.animationInventory = _animationInventory;
        coins.upperFontSizeConfig = _upperFontSizeConfig;
        coins.inputBlockerService = _inputBlockerService;
        _coinHolderViewController->InitializeView(coins);
    }
    if (_arenaService != nullptr && _arenaService->ArenaState == ArenaState::Ongoing && _playButtonController != nullptr) {
        _playButtonController->SetNirvanaPatternActive();
    }
}

std::int32_t MenuButtonConnector::PlayerLevel() { return _playerInventory->Get<LevelNumberItem>(); }

bool MenuButtonConnector::ViewActive(const BaseEventButtonController* controller) {
    return controller != nullptr && controller->GetView() != nullptr && controller->GetView()->GetGameObject().ActiveSelf();
}

void MenuButtonConnector::SetViewActive(BaseEventButtonController* controller, bool active) {
    if (controller != nullptr && controller->GetView() != nullptr) controller->GetView()->GetGameObject().SetActive(active);
}

void MenuButtonConnector::HandleNoAdsButton() {
    if (_noAdsButtonController == nullptr) return;
    const bool shown = _noAdsButtonHelper != nullptr && _noAdsButtonHelper->ShouldShowNoAdsButtonMenu();
    if (!shown) {
        SetViewActive(_noAdsButtonController, false);
        return;
    }
    SetViewActive(_noAdsButtonController, true);
    _noAdsButtonController->InitializeButton(GetNoAdsButtonModel());
    _rightSideVerticalButtons.push_back(_noAdsButtonController);
    if (TutorialInfo::GetTutorialDone(NoAdsTutorialItem{})) return;
    _playerInventory->Add<NoAdsTutorialItem>(1, "NoAdsTutorialDone");
    if (auto* view = ViewOf<BaseDoubleIconButtonView>(_noAdsButtonController)) PlayButtonIntro(*view, "NoAdsPopover0", -135);
}

void MenuButtonConnector::HandleDailyGift() {
    if (_dailyGiftButtonController == nullptr) return;
    _dailyGiftService->DataControl();
    if (!_dailyGiftService->ShouldShowButtonOnMenu()) {
        SetViewActive(_dailyGiftButtonController, false);
        return;
    }
    SetViewActive(_dailyGiftButtonController, true);
    _dailyGiftButtonController->InitializeButton(GetDailyGiftButtonModel(_dailyGiftService->ShouldShowBadge()));
    _rightSideVerticalButtons.push_back(_dailyGiftButtonController);
    if (!TutorialInfo::GetTutorialDone(DailyGiftTutorialItem{})) {
        SetViewActive(_dailyGiftButtonController, false);
        _playerInventory->Add<DailyGiftTutorialItem>(1, "DailyGiftTutorialDone");
        if (auto* view = ViewOf<BaseDoubleIconButtonView>(_dailyGiftButtonController)) PlayButtonIntro(*view, "DailyGiftPopover0", -140);
    }
    if (_dailyGiftService->HourlyGiftClaimed()) StartDailyGiftTimer();
}

void MenuButtonConnector::StartDailyGiftTimer() {
    if (_dailyGiftTimer.IsRunning()) _monoActionService->RemoveCoroutine(_dailyGiftTimer);
    _dailyGiftTimer = _monoActionService->AddCoroutine(
        _dailyGiftService->MenuTimerUpdate([this] { UpdateDailyGiftBadge(); }), true);
}

void MenuButtonConnector::UpdateDailyGiftBadge() {
    _dailyGiftTimer = {};
    SetBadge(_dailyGiftButtonController, _dailyGiftService->ShouldShowBadge());
}

void MenuButtonConnector::HandleDailyQuest() {
    if (_dailyQuestButtonController == nullptr) return;
    if (_buttonLockParameters.IsDailyQuestLockActive) {
        SetViewActive(_dailyQuestButtonController, true);
        _dailyQuestButtonController->InitializeButton(GetDailyQuestButtonModel(0, false));
        _leftSideVerticalButtons.push_back(_dailyQuestButtonController);
        return;
    }
    if (!_dailyQuestService->QuestsActive) {
        SetViewActive(_dailyQuestButtonController, false);
        return;
    }
    SetViewActive(_dailyQuestButtonController, TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{}) ||
                                                   TutorialInfo::GetTutorialDone(DailyQuestTutorialItem{}));
    _dailyQuestButtonController->InitializeButton(
        GetDailyQuestButtonModel(_dailyQuestService->GetUpdatedQuestCount(), _dailyQuestService->HasPendingNewKoiIntro));
    _leftSideVerticalButtons.push_back(_dailyQuestButtonController);
}

void MenuButtonConnector::HandleKintsugiButton() {
    if (_kintsugiButtonController == nullptr) return;
    if (!_kintsugiService->IsActiveAndConditionsMet() || !_kintsugiService->IsInEventPeriod()) {
        SetViewActive(_kintsugiButtonController, false);
        SetBadge(_kintsugiButtonController, false);
        return;
    }
    const bool tutorialDone = TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{});
    SetViewActive(_kintsugiButtonController, tutorialDone);
    _kintsugiButtonController->InitializeButton(GetKintsugiButtonModel(!tutorialDone));
    if (auto* view = ViewOf<BaseDoubleIconButtonView>(_kintsugiButtonController)) view->SetColors(GetButtonColorData());
    _leftSideVerticalButtons.push_back(_kintsugiButtonController);
    if (!tutorialDone) return;
    if (auto* view = ViewOf<KintsugiButtonView>(_kintsugiButtonController)) {
        view->AnimateProgress(_dailyLevelAnimationDelay, Listener::FromCallable([this] { _kintsugiService->OnHolderProgressSeen(); }));
    }
}

void MenuButtonConnector::HandleBotanicButton() {
    if (_botanicButtonController == nullptr) return;
    if (!_botanicService->IsActiveAndConditionsMet() || !_botanicService->IsInEventPeriod()) {
        SetViewActive(_botanicButtonController, false);
        SetBadge(_botanicButtonController, false);
        return;
    }
    const bool tutorialDone = TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{});
    SetViewActive(_botanicButtonController, tutorialDone);
    _botanicButtonController->InitializeButton(GetBotanicButtonModel(!tutorialDone));
    if (auto* view = ViewOf<BaseDoubleIconButtonView>(_botanicButtonController)) view->SetColors(GetButtonColorData());
    _leftSideVerticalButtons.push_back(_botanicButtonController);
    if (!tutorialDone) return;
    if (auto* view = ViewOf<BotanicButtonView>(_botanicButtonController)) {
        view->AnimateProgress(_dailyLevelAnimationDelay, Listener::FromCallable([this] { _botanicService->OnHolderProgressSeen(); }));
    }
}

void MenuButtonConnector::HandleMatchaDashButton() {
    if (_matchaDashButtonController == nullptr) return;
    if (!_matchaDashService->IsActiveToday || (_matchaDashService->IsEventCompleted && _matchaDashService->IsRewardClaimed())) {
        SetViewActive(_matchaDashButtonController, false);
        SetBadge(_matchaDashButtonController, false);
        return;
    }
    SetViewActive(_matchaDashButtonController, true);
    _matchaDashButtonController->InitializeButton(GetMatchaDashButtonModel());
    if (auto* view = ViewOf<MatchaDashButtonView>(_matchaDashButtonController)) {
        view->SetColors(GetButtonColorData());
        view->AnimateProgress(_matchaDashService->GetPreviousProgress(), _matchaDashService->GetCurrentProgress(),
                              _matchaDashService->GetTargetProgress(), _dailyLevelAnimationDelay,
                              Listener::FromCallable([this] { _matchaDashService->OnHolderProgressSeen(); }));
    }
    _rightSideVerticalButtons.push_back(_matchaDashButtonController);
}

void MenuButtonConnector::HandleStreakButton() {
    if (_menuStreakButtonView == nullptr) return;
    _menuStreakButtonView->InitializeButton(TANDREL_LISTENER(this, &MenuButtonConnector::OnStreakButtonClicked),
                                            TANDREL_LISTENER(this, &MenuButtonConnector::ButtonPressed),
                                            TANDREL_LISTENER(this, &MenuButtonConnector::ButtonReleased));
    if (TutorialInfo::GetTutorialDone(StreakButtonPopoverTutorialItem{}) || _streakService->CurrentStreak() <= 0) return;
    _playerInventory->Add<StreakButtonPopoverTutorialItem>(1, "StreakButtonPopoverTutorialDone");
    _inputBlockerService->BlockRequest(this, 2.0f);
    ShowDelayedPopover("StreakPopover0", _menuStreakButtonView->GetRectTransform(), 75, -50);
}

void MenuButtonConnector::HandleDailyLevelButton() {
    if (_dailyLevelButtonController == nullptr) return;
    const bool lockActive = _buttonLockParameters.IsDailyLevelLockActive;
    const bool tutorialDone = TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{});
    SetViewActive(_dailyLevelButtonController, lockActive || tutorialDone);
    if (lockActive || tutorialDone || _dailyGameService->IsActiveAndConditionsMet()) {
        _leftSideVerticalButtons.push_back(_dailyLevelButtonController);
    }
    if (auto* view = ViewOf<DailyLevelButtonView>(_dailyLevelButtonController)) {
        view->SetColors(GetButtonColorData());
        if (!lockActive && tutorialDone && LevelInfo::GetGameMode() != GameMode::DailyMeta) {
            view->AnimateProgress(_dailyGameService->GetShowedProgressStage(), _dailyGameService->CompletedStageCount(),
                                  _dailyGameService->totalStageCount, _dailyLevelAnimationDelay,
                                  TANDREL_LISTENER(this, &MenuButtonConnector::OnDailyProgressAnimationPlay));
        }
    }
}

void MenuButtonConnector::HandleExploreButton() {
    if (_exploreButtonController == nullptr || _exploreButtonController->GetView() == nullptr) return;
    auto& object = _exploreButtonController->GetView()->GetGameObject();
    const bool visible = _exploreService->ShouldExploreButtonVisible();
    object.SetActive(visible);
    if (!visible) return;
    const bool badge = _playerInventory->Get<ExploreSetBadgeShowItem>() != _playerInventory->Get<SetNumberItem>() &&
                       _exploreService->CanShowExploreBadge();
    _exploreButtonController->InitializeButton(GetExploreButtonModel(badge));
    if (TutorialInfo::GetTutorialDone(ExploreTutorialItem{})) return;
    _playerInventory->Add<ExploreTutorialItem>(1, "ExplorePopoverTutorialDone");
    _inputBlockerService->BlockRequest(this, 2.0f);
    SetBadge(_exploreButtonController, true);
    ShowDelayedPopover("ExplorePopoverDesc", RectOf(_exploreButtonController), 135, 0);
}

void MenuButtonConnector::HandleTimedOfferButton() {
    if (_timedOfferButtonController == nullptr) return;
    const bool shown = _timedOfferService != nullptr && _timedOfferService->ShouldShowTimedOfferButton();
    SetViewActive(_timedOfferButtonController, shown);
    if (!shown) return;
    _timedOfferButtonController->InitializeButton(GetTimedOfferButtonModel());
    _rightSideVerticalButtons.push_back(_timedOfferButtonController);
}

void MenuButtonConnector::HandleMiniGameButton() {
    if (_miniGameButtonController == nullptr) return;
    _miniGameService->Refresh();
    if (!_miniGameService->IsMinigameActive()) {
        ClearTempleStones();
        SetViewActive(_miniGameButtonController, false);
        return;
    }
    GrantInitialTempleStones();
    SetViewActive(_miniGameButtonController, TutorialInfo::GetTutorialDone(MiniGameButtonTutorialItem{}));
    _miniGameButtonController->InitializeButton(GetMiniGameButtonModel());
    if (auto* view = ViewOf<BaseDoubleIconButtonView>(_miniGameButtonController)) view->SetColors(GetButtonColorData());
    _leftSideVerticalButtons.push_back(_miniGameButtonController);
}

void MenuButtonConnector::HandeProfileButton() {
    if (_profileButtonController == nullptr || _profileButtonController->GetView() == nullptr) return;
    _profileButtonController->InitializeButton(GetProfileButtonModel());
    _profileButtonController->GetView()->GetGameObject().SetActive(_profileService != nullptr &&
                                                                   _profileService->IsActiveAndConditionsMet);
    auto* view = ViewOf<BaseDoubleIconButtonView>(_profileButtonController);
    if (view != nullptr && view->FrontImage() != nullptr && _profileColorConfigProvider != nullptr) {
        view->FrontImage()->SetSprite(_profileColorConfigProvider->GetCurrentIcon());
    }
}

void MenuButtonConnector::InitializeUpcomingChapterText() {
    if (_buttonHolderView == nullptr || _publicRelationsService == nullptr) return;
    _buttonHolderView->InitializeUpcomingChapterTextView(
        _publicRelationsService->GetUpcomingChapterTextModel(UpcomingChapterTextType::UpcomingChapterAt));
}

void MenuButtonConnector::SetMiddleButtonLayout() {
    if (_buttonHolderView == nullptr) return;
    const std::size_t most = std::max(_leftSideVerticalButtons.size(), _rightSideVerticalButtons.size());
    if (most > 2) {
        _buttonHolderView->SetLayoutType(MenuButtonLayoutType::SuperExtended);
    } else if (most == 2) {
        _buttonHolderView->SetLayoutType(MenuButtonLayoutType::Extended);
    }
}

void MenuButtonConnector::HandleButtonPlacement() {
    const auto place = [](std::vector<BaseEventButtonController*>& column, float x) {
        // Stable: buttons of equal priority keep the order in which they entered the column.
        std::stable_sort(column.begin(), column.end(),
                         [](const BaseEventButtonController* a, const BaseEventButtonController* b) {
                             return a->Priority() < b->Priority();
                         });
        int slot = 0;
        for (BaseEventButtonController* button : column) {
            if (!ViewActive(button) && !button->ShouldConsiderForPlacement()) continue;
            if (auto* rect = RectOf(button)) rect->SetAnchoredPosition({x, -(BUTTON_SIZE + BUTTON_GAP) * static_cast<float>(slot)});
            ++slot;
        }
    };
    place(_leftSideVerticalButtons, COLUMN_X);
    place(_rightSideVerticalButtons, -COLUMN_X);
}

// ---------------------------------------------------------------------------------------------
// Models

DailyLevelButtonColorData MenuButtonConnector::GetButtonColorData() const {
    DailyLevelButtonColorData colors(_colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha40),
                                     _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80),
                                     _colorProvider->GetColor(ColorType::LightPrimaryContainer));
    colors.InnerCircleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha40);
    colors.IconColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80);
    colors.StrokeColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80);
    colors.ProgressStrokeColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer);
    colors.CheckmarkIconColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha80);
    colors.CheckmarkCircleColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer);
    return colors;
}

ButtonBadgeViewData MenuButtonConnector::GetDefaultBadgeViewData(const std::string& text) const {
    ButtonBadgeViewData data;
    data.bgColor = _colorProvider->GetColor(ColorType::ShuffleIcon, Alpha::Alpha100);
    data.textColor = Platform::Engine::Color{1, 1, 1, 1};
    data.badgeText = text.empty() ? "!" : text;
    data.showOnLeft = true;
    return data;
}

ButtonLockViewModel MenuButtonConnector::GetLockViewModel(ButtonLockType type, std::int32_t minLevel,
                                                         Platform::Engine::RectTransform* rect) {
    ButtonLockViewModel lock;
    lock.LockType = type;
    lock.PrimaryColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha100);
    lock.BackgroundColor = _colorProvider->GetColor(ColorType::DarkOnPrimaryContainer, Alpha::Alpha100);
    lock.BackgroundHaloColor = Platform::Engine::Color{1, 1, 1, 0};
    lock.LockedClickAction = Listener::FromCallable([this, rect, minLevel] {
        ShowPopover(WithNumber(Lanmere::Corvane::Tools::Localization::GetText(UNLOCK_AT_TEXT), minLevel), rect, 150, 0);
    });
    return lock;
}

void MenuButtonConnector::FillFeatureModel(BaseBadgeButtonModel& model) const {
    model.OnPress = TANDREL_LISTENER(const_cast<MenuButtonConnector*>(this), &MenuButtonConnector::ButtonPressed);
    model.OnRelease = TANDREL_LISTENER(const_cast<MenuButtonConnector*>(this), &MenuButtonConnector::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    model.ButtonColorData = GetButtonColorData();
    model.BadgeViewData = GetDefaultBadgeViewData();
    model.isEnglish = _languageService == nullptr || _languageService->Language() == SoviLanguage::English;
}

BaseTextButtonModel MenuButtonConnector::GetPlayButtonModel() {
    BaseTextButtonModel model;
    if (_arenaService != nullptr && _arenaService->ArenaState == ArenaState::Ongoing) {
        model.Text = WithNumber(SoviLocalization::GetText(NIRVANA_PLAY_BUTTON_TEXT), _arenaService->ArenaLevelNumber);
    } else {
        model.Text = WithNumber(SoviLocalization::GetText(PLAY_BUTTON_TEXT_KEY), PlayerLevel());
    }
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonClicked);
    model.OnPress = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonPressed);
    model.OnRelease = TANDREL_LISTENER(this, &MenuButtonConnector::ButtonReleased);
    model.MinWidthIncreaseDifference = 43;
    model.ButtonVFXData = _buttonVFXData;
    model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBg);
    model.ColorData.TextColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBgText);
    model.RippleColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha30);
    return model;
}

DailyLevelButtonModel MenuButtonConnector::GetDailyLevelButtonModel() {
    DailyLevelButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnDailyPuzzleButtonClick);
    model.TotalStageCount = _dailyGameService->totalStageCount;
    model.ShowedProgressStage = _dailyGameService->GetShowedProgressStage();
    model.ProgressStage = _dailyGameService->CompletedStageCount();
    model.OnAnimationPlay = TANDREL_LISTENER(this, &MenuButtonConnector::OnDailyProgressAnimationPlay);
    const ButtonLockType lockType = _dailyGameService->ButtonUnlockStatus(PlayerLevel());
    model.IsBadgeActive = !_dailyGameService->dailyStartedToday && lockType == ButtonLockType::Unlocked;
    model.ButtonLockViewModel = GetLockViewModel(lockType, _dailyGameService->MinLevelRequirement, RectOf(_dailyLevelButtonController));
    model.IsButtonLockActive = _buttonLockParameters.IsDailyLevelLockActive;
    return model;
}

DailyQuestButtonModel MenuButtonConnector::GetDailyQuestButtonModel(std::int32_t questCount, bool hasPendingKoiIntro) {
    DailyQuestButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnDailyQuestButtonClicked);
    if (questCount > 0) model.BadgeViewData = GetDefaultBadgeViewData(std::to_string(questCount));
    model.IsBadgeActive = questCount > 0 || hasPendingKoiIntro;
    const std::int32_t minLevel = _dailyQuestService->DailyQuestUnlockLevel;
    model.ButtonLockViewModel = GetLockViewModel(LockTypeAt(PlayerLevel(), minLevel), minLevel, RectOf(_dailyQuestButtonController));
    model.IsButtonLockActive = _buttonLockParameters.IsDailyQuestLockActive;
    return model;
}

KintsugiButtonModel MenuButtonConnector::GetKintsugiButtonModel(bool isTutorialActive) {
    KintsugiButtonModel model;
    FillFeatureModel(model);
    const KintsugiService& service = *_kintsugiService;
    FillStageProgress(model, service);
    model.Status = service.Status;
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnKintsugiButtonClicked);
    model.VFXConfig = _vfxConfig;
    model.IsBadgeActive = service.ShouldButtonPlayAnimation;
    model.OnNewKintsugiAvailableSoundAction = TANDREL_LISTENER(_soundManager, &SoundManager::PlayTutorialPopover);
    model.IsTutorialActive = isTutorialActive;
    return model;
}

BotanicButtonModel MenuButtonConnector::GetBotanicButtonModel(bool isTutorialActive) {
    BotanicButtonModel model;
    FillFeatureModel(model);
    const BotanicService& service = *_botanicService;
    FillStageProgress(model, service);
    model.Status = service.Status;
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnBotanicButtonClicked);
    model.VFXConfig = _vfxConfig;
    model.IsBadgeActive = service.ShouldButtonPlayAnimation;
    model.OnNewBotanicAvailableSoundAction = TANDREL_LISTENER(_soundManager, &SoundManager::PlayTutorialPopover);
    model.IsTutorialActive = isTutorialActive;
    return model;
}

MatchaDashButtonModel MenuButtonConnector::GetMatchaDashButtonModel() {
    MatchaDashButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnMatchaDashButtonClick);
    model.TotalProgress = _matchaDashService->GetTargetProgress();
    model.ShowedProgress = _matchaDashService->GetPreviousProgress();
    model.Progress = _matchaDashService->GetCurrentProgress();
    model.IsBadgeActive = _matchaDashService->ShouldShowBadge;
    model.VFXConfig = _vfxConfig;
    return model;
}

TimedOfferButtonModel MenuButtonConnector::GetTimedOfferButtonModel() {
    TimedOfferButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnTimedOfferButtonClicked);
    model.IsBadgeActive = _timedOfferService->ShouldShowBadge();
    model.BadgeText = Lanmere::Corvane::Tools::Localization::GetText(TIMED_OFFER_HOLDER_BADGE_TEXT);
    return model;
}

MiniGameButtonModel MenuButtonConnector::GetMiniGameButtonModel() {
    MiniGameButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnMiniGameButtonClicked);
    model.IsBadgeActive = _miniGameService->ShouldShowBellNotification() && _miniGameService->HasBellAppeared();
    model.CurrentStones = _miniGameService->GetTempleStoneCount();
    model.RequiredStones = MiniGameStageLayoutConfig::GetStageCost(_miniGameService->GetActiveStageIndex());
    return model;
}

BaseBadgeButtonModel MenuButtonConnector::GetNoAdsButtonModel() {
    BaseBadgeButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnNoAdsButtonClick);
    return model;
}

DailyGiftButtonModel MenuButtonConnector::GetDailyGiftButtonModel(bool badgeActive) {
    DailyGiftButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnDailyGiftButtonClick);
    model.IsBadgeActive = badgeActive;
    return model;
}

ExploreButtonModel MenuButtonConnector::GetExploreButtonModel(bool badgeActive) {
    ExploreButtonModel model;
    FillFeatureModel(model);
    model.OnPress = TANDREL_LISTENER(this, &MenuButtonConnector::ExploreButtonPressed);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnExploreButtonClick);
    model.IsBadgeActive = badgeActive;
    return model;
}

BaseIconButtonModel MenuButtonConnector::GetSettingsButtonModel() {
    BaseIconButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnSettingsButtonClick);
    model.OnPress = TANDREL_LISTENER(this, &MenuButtonConnector::ButtonPressed);
    model.OnRelease = TANDREL_LISTENER(this, &MenuButtonConnector::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
    model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    return model;
}

BaseBadgeButtonModel MenuButtonConnector::GetProfileButtonModel() {
    BaseBadgeButtonModel model;
    FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::OnProfileButtonClick);
    return model;
}

// ---------------------------------------------------------------------------------------------
// Introductions and popovers

void MenuButtonConnector::PlayButtonIntro(BaseDoubleIconButtonView& view, const char* popoverKey, float xOffset) {
    _inputBlockerService->BlockRequest(this, 2.5f);
    auto* object = &view.GetGameObject();
    auto* rect = view.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const std::string key = popoverKey;
    view.AnimateButtonIntro(_vfxConfig, _animationConfig, _backgroundAnimationService,
                            Listener::FromCallable([object] { object->SetActive(true); }),
                            Listener::FromCallable([this, key, rect, xOffset] {
                                ShowPopover(Lanmere::Corvane::Tools::Localization::GetText(key), rect, xOffset, 0);
                            }),
                            TANDREL_LISTENER(_soundManager, &SoundManager::PlayTutorialButtonAppear));
}

void MenuButtonConnector::ShowPopover(const std::string& message, Platform::Engine::RectTransform* target, float xOffset,
                                      float yOffset) {
    ShowPopoverPopupEvent popover;
    popover.message = message;
    popover.targetRect = target;
    popover.xOffset = xOffset;
    popover.yOffset = yOffset;
    SendEvent(this, popover);
}

void MenuButtonConnector::ShowDelayedPopover(const char* key, Platform::Engine::RectTransform* target, float xOffset,
                                             float yOffset) {
    const std::string text = Lanmere::Corvane::Tools::Localization::GetText(key);
    _popoverDelays.push_back(Platform::Tween::DelayedCall(0.4f, [this, text, target, xOffset, yOffset] {
        ShowPopover(text, target, xOffset, yOffset);
    }));
}

// ---------------------------------------------------------------------------------------------
// Clicks

void MenuButtonConnector::EnableGameUI() {
    if (_playButtonView != nullptr && !_playStarted) _playButtonView->EnableButton();
    if (_dailyLevelButtonController != nullptr &&
        (TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{}) || _buttonLockParameters.IsDailyLevelLockActive)) {
        _dailyLevelButtonController->EnableButton();
    }
    if (_settingsButtonController != nullptr) _settingsButtonController->EnableButton();
    if (_menuStreakButtonView != nullptr) _menuStreakButtonView->EnableButton();
    if (_dailyQuestButtonController != nullptr && TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{})) {
        _dailyQuestButtonController->EnableButton();
    }
    for (BaseButtonController* button : std::initializer_list<BaseButtonController*>{
             _kintsugiButtonController, _botanicButtonController, _matchaDashButtonController, _noAdsButtonController,
             _dailyGiftButtonController, _profileButtonController}) {
        if (button != nullptr) button->EnableButton();
    }
    if (_coinHolderViewController != nullptr) _coinHolderViewController->EnableButton();
}

void MenuButtonConnector::DisableGameUI() {
    if (_playButtonView != nullptr) _playButtonView->DisableButton();
    for (BaseButtonController* button : std::initializer_list<BaseButtonController*>{
             _dailyLevelButtonController, _settingsButtonController}) {
        if (button != nullptr) button->DisableButton();
    }
    if (_menuStreakButtonView != nullptr) _menuStreakButtonView->DisableButton();
    for (BaseButtonController* button : std::initializer_list<BaseButtonController*>{
             _dailyQuestButtonController, _kintsugiButtonController, _botanicButtonController, _matchaDashButtonController,
             _noAdsButtonController, _dailyGiftButtonController}) {
        if (button != nullptr) button->DisableButton();
    }
    if (_coinHolderViewController != nullptr) _coinHolderViewController->DisableButton();
    if (_profileButtonController != nullptr) _profileButtonController->DisableButton();
}

void MenuButtonConnector::HideMenu() {
    FadeUIEvent hide;
    hide.fade = 0;
    hide.duration = 0;
    hide.from = 1;
    SendEvent(this, hide);
}

void MenuButtonConnector::LoadGameScene() {
    if (_playButtonView != nullptr) {
        _playButtonView->StartRoutine(LoadGameNextFrame());
    } else {
        _monoActionService->AddCoroutine(LoadGameNextFrame(), false);
    }
}

void MenuButtonConnector::ButtonPressed() {
    _soundManager->PlayButtonPressed();
    _hapticProvider->PlayHaptic(VibrationType::Light);
}

void MenuButtonConnector::ButtonReleased() { _soundManager->PlayButtonReleased(); }

void MenuButtonConnector::PlayButtonPressed() {
    _soundManager->PlayButtonPressed();
    _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void MenuButtonConnector::PlayButtonClicked() {
    if (_playStarted) return;
    _playStarted = true;
    if (_playButtonView != nullptr) _playButtonView->DisableButton();
    _soundManager->PlayLevelStartButton();
    const bool arena = _arenaService != nullptr && _arenaService->ArenaState == ArenaState::Ongoing;
    LevelInfo::SetGameMode(arena ? GameMode::Arena : GameMode::Game);
    FadeUIEvent fade;
    fade.fade = 0;
    fade.duration = 0.5f;
    fade.from = 1;
    fade.onComplete = [this] { LoadGameScene(); };
    SendEvent(this, fade);
}

void MenuButtonConnector::OnDailyPuzzleButtonClick() {
    SetBadge(_dailyLevelButtonController, false);
    DailyPlayButtonClicked();
}

void MenuButtonConnector::DailyPlayButtonClicked() {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    HideMenu();
    const bool startedToday = _dailyGameService->dailyStartedToday;
    const auto onEnd = [this, startedToday] {
        if (!startedToday) LoadGameScene();
    };
    if (_dailyTransitionHelper != nullptr) {
        _dailyTransitionHelper->DailySetIn(onEnd);
    } else {
        onEnd();
    }
}

void MenuButtonConnector::OnDailyGiftButtonClick() {
    SetBadge(_dailyGiftButtonController, false);
    HideMenu();
    SendEvent(this, DailyGiftButtonPressedEvent{});
}

void MenuButtonConnector::OnDailyQuestButtonClick(bool isForcedOpen, float fadeFrom) {
    SendEvent(this, CancelHighlightEvent{{}, _dailyQuestButtonController});
    SetBadge(_dailyQuestButtonController, false);
    FadeUIEvent hide;
    hide.fade = 0;
    hide.duration = 0;
    hide.from = fadeFrom;
    SendEvent(this, hide);
    DailyQuestPopupOpenedEvent open;
    open.Scene = SceneType::MENU;
    open.IsForcedOpen = isForcedOpen;
    SendEvent(this, open);
    if (auto* view = ViewOf<DailyQuestButtonView>(_dailyQuestButtonController)) view->OnButtonClicked();
}

void MenuButtonConnector::OnKintsugiButtonClick(bool forcedOpen, const std::function<void()>& onBeforeOpen) {
    if (!_kintsugiService->IsActiveAndConditionsMet()) {
        if (onBeforeOpen) onBeforeOpen();
        return;
    }
    SetBadge(_kintsugiButtonController, false);
    SendEvent(this, CancelHighlightEvent{{}, _kintsugiButtonController});
    _waitingForTutorialCompletion = false;
    HideMenu();
    if (onBeforeOpen) onBeforeOpen();
    KintsugiPopupOpenedEvent open;
    open.IsForcedOpen = forcedOpen;
    SendEvent(this, open);
    if (auto* view = ViewOf<KintsugiButtonView>(_kintsugiButtonController)) view->OnButtonClicked();
}

void MenuButtonConnector::OnBotanicButtonClick(bool forcedOpen, const std::function<void()>& onBeforeOpen) {
    SetBadge(_botanicButtonController, false);
    SendEvent(this, CancelHighlightEvent{{}, _botanicButtonController});
    _waitingForTutorialCompletion = false;
    HideMenu();
    if (onBeforeOpen) onBeforeOpen();
    BotanicPopupOpenedEvent open;
    open.IsForcedOpen = forcedOpen;
    SendEvent(this, open);
    if (auto* view = ViewOf<BotanicButtonView>(_botanicButtonController)) view->OnButtonClicked();
    _soundManager->PlayBotanicEntry();
}

void MenuButtonConnector::OnMatchaDashButtonClick() {
    SetBadge(_matchaDashButtonController, false);
    OpenMatchaDashPopupEvent open;
    open.OnCloseCallback = [] {};
    SendEvent(this, open);
}

void MenuButtonConnector::OnMiniGameButtonClicked() {
    SendEvent(this, CancelHighlightEvent{{}, _miniGameButtonController});
    _waitingForTutorialCompletion = false;
    HideMenu();
    OpenMiniGamePopupEvent open;
    open.OnCloseCallback = [this] { OnMiniGamePopupClosed(); };
    open.OnStageEntered = [this] { OnMiniGameStageEntered(); };
    SendEvent(this, open);
}

void MenuButtonConnector::OnMiniGameStageEntered() {
    _miniGameService->AcknowledgeBell();
    SetBadge(_miniGameButtonController, false);
}

void MenuButtonConnector::OnMiniGamePopupClosed() {
    if (_miniGameButtonController != nullptr) {
        _miniGameButtonController->UpdateStoneDisplay();
        _miniGameButtonController->RefreshBell();
    }
    FadeUIEvent show;
    show.fade = 1;
    show.duration = 0.5f;
    show.from = 0;
    SendEvent(this, show);
}

void MenuButtonConnector::OnTimedOfferButtonClicked() {
    TimedOfferPopupOpenedEvent open;
    open.IsFromGame = false;
    SendEvent(this, open);
    if (auto* view = ViewOf<TimedOfferButtonView>(_timedOfferButtonController)) view->HideBadge();
    if (_timedOfferService != nullptr) _timedOfferService->OnButtonClicked();
}

void MenuButtonConnector::OnStreakButtonClicked() {
    HideMenu();
    StreakPopupOpenedEvent open;
    open.OnCloseCallback = [this] {
        FadeUIEvent show;
        show.fade = 1;
        show.duration = 0.5f;
        show.from = 0;
        SendEvent(this, show);
    };
    SendEvent(this, open);
}

void MenuButtonConnector::OnExploreButtonClick() {
    SetBadge(_exploreButtonController, false);
    FadeUIEvent hide;
    hide.fade = 0;
    hide.duration = 0;
    hide.from = 1;
    hide.withBg = true;
    SendEvent(this, hide);
    VFXController::StopAllBackgroundVFX();
    ShowExploreScreenEvent open;
    open.isOpening = true;
    SendEvent(this, open);
    _soundManager->PlayExplorePageEntry();
}

void MenuButtonConnector::ExploreButtonPressed() {
    ButtonPressed();
    const std::int32_t set = _playerInventory->Get<SetNumberItem>();
    const std::int32_t shown = _playerInventory->Get<ExploreSetBadgeShowItem>();
    if (set > shown) _playerInventory->Add<ExploreSetBadgeShowItem>(set - shown, "ExplorePopoverTutorialDone");
}

void MenuButtonConnector::OnProfileButtonClick() { SendEvent(this, ProfileIntroductionPopupOpenedEvent{}); }

void MenuButtonConnector::OnSettingsButtonClick() {
    SettingsOpenedEvent open;
    open.Screen = GameScreen::Menu;
    SendEvent(this, open);
}

void MenuButtonConnector::OnNoAdsButtonClick() {
    NoAdPopupOpenedEvent open;
    open.OnCloseCallback = [] {};
    open.OnPurchaseCallback = [this] { SetViewActive(_noAdsButtonController, false); };
    SendEvent(this, open);
}

void MenuButtonConnector::OnDailyProgressAnimationPlay() { _dailyGameService->SetShowedStage(); }

// ---------------------------------------------------------------------------------------------
// Bus handlers

void MenuButtonConnector::OnReinitializeMenuAfterDaily(const ReinitializeMenuEvent& /*event*/) {
    _dailyLevelAnimationDelay = REINITIALIZE_ANIMATION_DELAY;
    if (_playButtonController != nullptr) _playButtonController->Initialize();
    Initialize();
}

void MenuButtonConnector::HourlyGiftClaimed(const HourlyFreeGiftClaimedEvent& /*event*/) { StartDailyGiftTimer(); }

void MenuButtonConnector::OnLevelProgressMade(const AnimateLevelProgressEvent& /*event*/) {
    if (_playButtonController != nullptr) _playButtonController->AnimateLevelProgress();
}

void MenuButtonConnector::OnTimedOfferPurchased(const TimedOfferPurchasedEvent& /*event*/) {
    SetViewActive(_timedOfferButtonController, false);
}

void MenuButtonConnector::OnStreakUpdated(const StreakUpdatedEvent& /*event*/) { HandleStreakButton(); }

void MenuButtonConnector::OnKintsugiPopupClosed(const KintsugiPopupClosedEvent& /*event*/) {
    if (!ViewActive(_kintsugiButtonController) || !TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{})) return;
    _kintsugiButtonController->InitializeButton(GetKintsugiButtonModel(false));
}

void MenuButtonConnector::OnBotanicPopupClosed(const BotanicPopupClosedEvent& /*event*/) {
    if (!ViewActive(_botanicButtonController) || !TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{})) return;
    _botanicButtonController->InitializeButton(GetBotanicButtonModel(false));
}

void MenuButtonConnector::OnMatchaDashPopupClosed(const MatchaDashPopupClosedEvent& /*event*/) {
    if (!ViewActive(_matchaDashButtonController)) return;
    _matchaDashButtonController->InitializeButton(GetMatchaDashButtonModel());
}

// ---------------------------------------------------------------------------------------------
// The opening chain

bool MenuButtonConnector::IsDaily() { return _dailyGameService->ShouldOpenDailyPopup(); }

bool MenuButtonConnector::DailyQuestForceOpenWanted() {
    return _dailyQuestService->QuestsActive && _dailyQuestService->ShouldForceOpen;
}

bool MenuButtonConnector::KintsugiForceOpenWanted() {
    return _kintsugiService->IsActiveAndConditionsMet() && _kintsugiService->ShouldForceOpen;
}

bool MenuButtonConnector::BotanicForceOpenWanted() {
    return _botanicService->IsActiveAndConditionsMet() && _botanicService->ShouldForceOpen;
}

bool MenuButtonConnector::HasPendingForceOpen() {
    return !IsDaily() && (DailyQuestForceOpenWanted() || KintsugiForceOpenWanted() || BotanicForceOpenWanted());
}

void MenuButtonConnector::OnForceOpenBeforeFade(const ForceOpenBeforeFadeEvent& /*event*/) {
    if (HasPendingForceOpen()) {
        ShowForceOpenImmediate();
        return;
    }
    FadeUIEvent show;
    show.fade = 1;
    show.duration = 0.5f;
    show.from = 0;
    show.onComplete = [] {};
    SendEvent(this, show);
    VFXController::SetGlobalAlpha(1);
}

void MenuButtonConnector::ShowForceOpenImmediate() {
    if (DailyQuestForceOpenWanted()) {
        _dailyQuestService->SetProgressMadeSeen();
        OnDailyQuestButtonClick(true, 0);
    } else if (KintsugiForceOpenWanted()) {
        _kintsugiService->OnHolderProgressSeen();
        OnKintsugiButtonClick(true, nullptr);
    } else if (BotanicForceOpenWanted()) {
        _botanicService->OnHolderProgressSeen();
        OnBotanicButtonClick(true, nullptr);
    }
}

void MenuButtonConnector::OnUIFaded(const FadeUIEvent& payload) {
    if (payload.fade <= 0.5f || _waitingForTutorialCompletion || _waitingForWelcomeBack) return;
    _welcomeBackService->CheckForRewards();
    if (_welcomeBackService->HasPendingReward) {
        _waitingForWelcomeBack = true;
        _welcomeBackService->ShowPendingReward([this] {
            _waitingForWelcomeBack = false;
            ContinueAfterWelcomeBack();
        });
        return;
    }
    ContinueAfterWelcomeBack();
}

void MenuButtonConnector::ContinueAfterWelcomeBack() {
    const bool tutorialsPending = HasPendingTutorials();
    SendEvent(this, ForceOpenHandledEvent{{}, false});
    if (tutorialsPending) {
        _waitingForTutorialCompletion = true;
    } else {
        ContinueAfterTutorials();
    }
}

bool MenuButtonConnector::HasPendingTutorials() {
    if (!TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{}) && _dailyGameService->IsActiveAndConditionsMet()) return true;
    if (!TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{}) && !TutorialInfo::GetTutorialDone(DailyQuestTutorialItem{}) &&
        _dailyQuestService->RemoteConfigActive() && _dailyQuestService->QuestsActive) {
        return true;
    }
    if (!TutorialInfo::GetTutorialDone(MiniGameButtonTutorialItem{}) && _miniGameService->IsMinigameActive()) return true;
    if (!TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{}) && _botanicService->IsActiveAndConditionsMet() &&
        _botanicService->Status != BotanicStatus::Expired && _botanicService->Status != BotanicStatus::NotActive) {
        return true;
    }
    if (!TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{}) && _kintsugiService->IsActiveAndConditionsMet() &&
        _kintsugiService->Status != KintsugiStatus::Expired) {
        return true;
    }
    return !TutorialInfo::GetTutorialDone(ProfileButtonTutorialItem{}) && _profileService != nullptr &&
           _profileService->IsActiveAndConditionsMet;
}

void MenuButtonConnector::OnButtonTutorialCompleted(const ButtonTutorialCompletedEvent& /*event*/) {
    if (!_waitingForTutorialCompletion) return;
    _waitingForTutorialCompletion = false;
    ContinueAfterTutorials();
}

void MenuButtonConnector::ContinueAfterTutorials() {
    if (!TryShowForceOpen()) TryShowMatchaDashForceOpen();
    if (ViewActive(_miniGameButtonController)) _miniGameButtonController->OnMenuFadeIn();
}

void MenuButtonConnector::ScheduleForceOpen(float delay, std::function<void()> open) {
    _forceOpenDelay.Kill();
    _forceOpenDelay = Platform::Tween::DelayedCall(delay, std::move(open));
}

void MenuButtonConnector::PlayDailyQuestHolderAnimation() {
    _dailyQuestService->SetProgressMadeSeen();
    DailyQuestHolderAnimationModel model;
    model.parent = RectOf(_dailyQuestButtonController);
    if (_vfxConfig != nullptr) {
        model.halo = _vfxConfig->holderHighlightHaloVFX;
        model.stars = _vfxConfig->holderHighligtStarsVFX;
    }
    if (_animationConfig != nullptr) {
        model.haloScalePreset = _animationConfig->EmphasizedAppearAnimation();
        model.starsScalePreset = _animationConfig->EmphasizedAppearAnimation();
    }
    if (auto* view = ViewOf<DailyQuestButtonView>(_dailyQuestButtonController)) {
        model.frontIcon = view->FrontImage();
        model.backIcon = view->BackImage();
        model.background = view->backgroundImage;
        if (view->BadgeView() != nullptr) {
            model.badgeBackground = view->BadgeView()->BgImage();
            model.badgeText = view->BadgeView()->Text();
        }
    }
    DailyQuestHolderAnimation::AnimateDailyQuestHolderProgress(model);
}

bool MenuButtonConnector::TryShowForceOpen() {
    const bool daily = IsDaily();
    if (_dailyQuestService->QuestsActive && !daily) {
        if (DailyQuestForceOpenWanted()) {
            _inputBlockerService->BlockRequest(this);
            PlayDailyQuestHolderAnimation();
            ScheduleForceOpen(DAILY_FORCE_OPEN_DELAY, [this] {
                OnDailyQuestButtonClick(true, 1);
                _inputBlockerService->UnblockRequest(this);
            });
            return true;
        }
        if (_dailyQuestService->HasAnyProgressMade) PlayDailyQuestHolderAnimation();
    }
    if (daily) return false;
    if (KintsugiForceOpenWanted()) {
        _inputBlockerService->BlockRequest(this);
        _kintsugiService->OnHolderProgressSeen();
        ScheduleForceOpen(KINTSUGI_FORCE_OPEN_DELAY, [this] {
            OnKintsugiButtonClick(true, [this] { _inputBlockerService->UnblockRequest(this); });
        });
        return true;
    }
    if (BotanicForceOpenWanted()) {
        _inputBlockerService->BlockRequest(this);
        _botanicService->OnHolderProgressSeen();
        ScheduleForceOpen(BOTANIC_FORCE_OPEN_DELAY, [this] {
            OnBotanicButtonClick(true, [this] { _inputBlockerService->UnblockRequest(this); });
        });
        return true;
    }
    return false;
}

void MenuButtonConnector::TryShowMatchaDashForceOpen() {
    if (IsDaily() || !_matchaDashService->ShouldForceOpen) return;
    _inputBlockerService->BlockRequest(this);
    ScheduleForceOpen(MATCHA_FORCE_OPEN_DELAY, [this] {
        OnMatchaDashButtonClick();
        _inputBlockerService->UnblockRequest(this);
    });
}

void MenuButtonConnector::GrantInitialTempleStones() {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    const MiniGameParameters fallback;
    const Platform::DateTime periodEnd = (parameters != nullptr ? *parameters : fallback).GetCurrentPeriodEndDate(DateExtension::Today());
    const std::string period = periodEnd.ToString("yyyyMMdd");
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    if (preferences.GetString(MINIGAME_PERIOD_KEY, "") == period) return;
    _miniGameService->ResetForNewEvent();
    _playerInventory->Reset<TempleStoneItem>("MiniGame_InitialGrant");
    _playerInventory->Add<TempleStoneItem>(MiniGameStageLayoutConfig::GetStageCost(0), "MiniGame_InitialGrant");
    _miniGameService->RefreshTempleStoneCount();
    preferences.SetString(MINIGAME_PERIOD_KEY, period);
    preferences.Save();
}

void MenuButtonConnector::ClearTempleStones() {
    _playerInventory->Reset<TempleStoneItem>("MiniGame_EventEnd");
    _miniGameService->RefreshTempleStoneCount();
}

}  // namespace Game
