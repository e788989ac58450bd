/*
 * Builds the models of the play button and the coin counter, leads the feature buttons through
 * their set-up and lays them out in two columns. Injection comes first; Initialize then prepares
 * every feature button, sets each one up and only after that places the columns. The same
 * Initialize runs again on a ReinitializeMenuEvent, so the columns are rebuilt from empty while
 * the event subscriptions are made once. Feature buttons call back into the hub for shared model
 * parts, locks, popovers and input blocking. A tap on play fixes the game mode, fades the menu out
 * and loads the game scene from the fade's callback.
 */
#include "game/menu/scene/MenuButtonConnector.h"

#include <algorithm>
#include <cstddef>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ArenaLevelButtonController.h"
#include "game/menu/MenuAnimationController.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/menu/PlayButtonController.h"
#include "game/menu/PublicRelationsService.h"
#include "game/menu/scene/MenuOpeningChain.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AnimateLevelProgressEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BaseEventButtonController.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/ButtonLockType.h"
#include "game/ui/buttons/ButtonLockViewModel.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/IMenuFeatureButton.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Listener = Lanmere::Tandrel::Listener<void()>;

// Every "@" of the text replaced by the number.
std::string WithNumber(std::string text, std::int32_t number) {
    const std::string value = std::to_string(number);
    // The search resumes behind the inserted digits, so they are not scanned again. With "@/@" and
    // 12, the first hit at 0 gives "12/@", the search goes on from 2, finds the second at 3 and
    // ends with "12/12". A text without "@" comes back unchanged.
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

}  // namespace

MenuButtonConnector::~MenuButtonConnector() {
    // The delayed calls capture this hub, so none may outlive it. After a Dismiss the list is
    // already empty and the loop does nothing.
    for (auto& delay : _popoverDelays) delay.Kill();
}

void MenuButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playButtonView, false);
    in(_playButtonController, false);
    in(_arenaLevelButtonController, false);
    in(_coinHolderViewController, false);
    in(_featureButtonList, false);
    // The list fills _featureButtons. Without a list the vector stays empty, and the loops over
    // the feature buttons elsewhere do nothing.
    if (_featureButtonList != nullptr) _featureButtonList->Resolve(in, _featureButtons);
    in(_buttonHolderView, false);
    in(_menuAnimationController, false);
    in(_openingChain);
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
    in(_arenaService, false);
    in(_publicRelationsService, false);
    if (_openingChain != nullptr) _openingChain->SetInputRequester(this);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void MenuButtonConnector::Initialize() {
    if (_menuAnimationController != nullptr) _menuAnimationController->SetButtonConnector(this);
    const auto parameters = RemoteConfigController::buttonLockParameters();
    // Copied into the hub, with defaults when the remote config has none, so that LockParameters()
    // can hand out a reference to a member. This has to happen before the buttons are prepared and
    // set up, as they can ask for the parameters then.
    _buttonLockParameters = parameters != nullptr ? *parameters : ButtonLockParameters{};
    SetupButtons();
    // A second pass of its own: by now Prepare has run on every feature button, so no SetUp meets
    // a neighbour that is still unprepared.
    for (IMenuFeatureButton* button : _featureButtons) button->SetUp(*this);
    InitializeUpcomingChapterText();
    SetMiddleButtonLayout();
    HandleButtonPlacement();
    // A repeated set-up finds the flag set and does not subscribe a second time; Unfollow clears
    // it.
    if (!_subscribed) Follow();
}

// Must stay the mirror of Unfollow: an event, button group or chain added to one belongs in the
// other too. The opening chain is used without a null test, so it has to be injected before the
// first Initialize.
void MenuButtonConnector::Follow() {
    _subscribed = true;
    FollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnReinitializeMenuAfterDaily));
    FollowEvent<AnimateLevelProgressEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnLevelProgressMade));
    for (IMenuFeatureButton* button : _featureButtons) button->FollowEvents();
    _openingChain->FollowEvents();
}

void MenuButtonConnector::Unfollow() {
    _subscribed = false;
    UnfollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnReinitializeMenuAfterDaily));
    UnfollowEvent<AnimateLevelProgressEvent>(this, TANDREL_LISTENER(this, &MenuButtonConnector::OnLevelProgressMade));
    for (IMenuFeatureButton* button : _featureButtons) button->UnfollowEvents();
    _openingChain->UnfollowEvents();
}

// Stops what could still act by itself, the opening chain and the pending popovers, before the
// buttons are dismissed, since a pending popover holds a raw pointer to its target. The
// subscriptions go last, and only if a set-up ever made them.
void MenuButtonConnector::Dismiss() {
    _openingChain->Stop();
    for (auto& delay : _popoverDelays) delay.Kill();
    _popoverDelays.clear();
    for (IMenuFeatureButton* button : _featureButtons) button->Dismiss();
    if (_subscribed) Unfollow();
}

void MenuButtonConnector::SetupButtons() {
    // Emptied first, because the buttons enter their columns anew at each set-up; otherwise a
    // second set-up would list them twice.
    _leftSideVerticalButtons.clear();
    _rightSideVerticalButtons.clear();
    // Must be ready before any model is built: GetPlayButtonModel and FillButtonModel both copy it
    // into their models.
    _buttonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    if (_playButtonController != nullptr) {
        _playButtonController->InitializeButton(GetPlayButtonModel());
    }
    for (IMenuFeatureButton* button : _featureButtons) button->Prepare(*this);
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
    if (PlaysArena() && _playButtonController != nullptr) {
        _playButtonController->SetNirvanaPatternActive();
    }
}

// Evaluated afresh at each call: for the play button's label, for its pattern and for the game
// mode at the tap. Without an arena service the answer is false, so a caller that got true may use
// _arenaService without a test of its own.
bool MenuButtonConnector::PlaysArena() const {
    // An ongoing run, or no chapter left to play (a player who left before the arena was entered
    // enters it through its entrance).
    return _arenaService != nullptr && (_arenaService->ArenaState() == ArenaState::Ongoing || _arenaService->IsLastLevelArena());
}

std::int32_t MenuButtonConnector::PlayerLevel() const { return _playerInventory->Get<LevelNumberItem>(); }

bool MenuButtonConnector::WaitingForTutorialCompletion() const { return _openingChain->WaitingForTutorialCompletion(); }

bool MenuButtonConnector::WaitingForWelcomeBack() const { return _openingChain->WaitingForWelcomeBack(); }

// Appends without looking for duplicates, so a button should enter once per set-up. The order of
// entry matters only between buttons of equal priority, as HandleButtonPlacement sorts the columns
// later.
void MenuButtonConnector::EnterColumn(MenuColumn column, BaseEventButtonController* button) {
    (column == MenuColumn::Left ? _leftSideVerticalButtons : _rightSideVerticalButtons).push_back(button);
}

void MenuButtonConnector::InitializeUpcomingChapterText() {
    if (_buttonHolderView == nullptr || _publicRelationsService == nullptr) return;
    _buttonHolderView->InitializeUpcomingChapterTextView(
        _publicRelationsService->GetUpcomingChapterTextModel(UpcomingChapterTextType::UpcomingChapterAt));
}

void MenuButtonConnector::SetMiddleButtonLayout() {
    if (_buttonHolderView == nullptr) return;
    // The fuller column decides: 1 button on the left and 3 on the right give 3, hence the tallest
    // layout. Every entered button counts here, even a hidden one that gets no slot in
    // HandleButtonPlacement. With one button or none, no layout is set and the holder keeps the
    // one it has.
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
                             // Ascending, so the lowest priority value takes the top slot.
                             return a->Priority() < b->Priority();
                         });
        int slot = 0;
        for (BaseEventButtonController* button : column) {
            // A hidden button whose controller asks for no place is passed over without using up a
            // slot, so the next one moves up and leaves no gap.
            if (!MenuButtonViews::Active(button) && !button->ShouldConsiderForPlacement()) continue;
            if (auto* rect = MenuButtonViews::RectOf(button)) {
                // One slot is 56 + 12 = 68 units: slot 0 lies at y 0, slot 1 at -68 and slot 2 at
                // -136.
                rect->SetAnchoredPosition({x, -(BUTTON_SIZE + BUTTON_GAP) * static_cast<float>(slot)});
            }
            // Counted even when the button has no rect to move, so its place stays reserved.
            ++slot;
        }
    };
    place(_leftSideVerticalButtons, COLUMN_X);
    // The same inset with the opposite sign: x is 28 for the left column and -28 for the right
    // one.
    place(_rightSideVerticalButtons, -COLUMN_X);
}

// ---------------------------------------------------------------------------------------------
// Models

DailyLevelButtonColorData MenuButtonConnector::ButtonColorData() const {
    // The pictogram in the dark text colour made for the pale container it lies on, so that it reads
    // on every set's sky.
    DailyLevelButtonColorData colors(_colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha40),
                                     _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80),
                                     _colorProvider->GetColor(ColorType::LightOnPrimaryContainer));
    colors.InnerCircleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha40);
    colors.IconColor = _colorProvider->GetColor(ColorType::LightOnPrimaryContainer);
    colors.StrokeColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80);
    colors.ProgressStrokeColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer);
    colors.CheckmarkIconColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha80);
    colors.CheckmarkCircleColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer);
    return colors;
}

ButtonBadgeViewData MenuButtonConnector::DefaultBadgeViewData(const std::string& text) const {
    ButtonBadgeViewData data;
    // A dark disc with its light text (a pair made legible by the palette), not white on the pale
    // button it sits on.
    data.bgColor = _colorProvider->GetColor(ColorType::DarkMediumContrastPrimary, Alpha::Alpha100);
    data.textColor = _colorProvider->GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha100);
    // An empty text falls back to "!", so the badge is not left blank.
    data.badgeText = text.empty() ? "!" : text;
    data.showOnLeft = true;
    return data;
}

// The tap action keeps this hub and the rect as raw pointers, so both must live as long as the
// lock can be tapped.
ButtonLockViewModel MenuButtonConnector::LockViewModel(ButtonLockType type, std::int32_t minLevel,
                                                       Platform::Engine::RectTransform* rect) {
    ButtonLockViewModel lock;
    lock.LockType = type;
    // The lock in the dark text colour of the pale disc behind it.
    lock.PrimaryColor = _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Alpha100);
    lock.BackgroundColor = _colorProvider->GetColor(ColorType::DarkOnPrimaryContainer, Alpha::Alpha100);
    // White with an alpha of 0, which leaves the halo invisible.
    lock.BackgroundHaloColor = Platform::Engine::Color{1, 1, 1, 0};
    // The text is looked up and its number filled in at the tap, not when the model is built. A
    // minLevel of 12 puts 12 wherever the localized text has "@".
    lock.LockedClickAction = Listener::FromCallable([this, rect, minLevel] {
        ShowPopover(WithNumber(Lanmere::Corvane::Tools::Localization::GetText(UNLOCK_AT_TEXT), minLevel), rect, 150, 0);
    });
    return lock;
}

// Sets only the press and release feedback and the effects data; OnClick is left to the caller.
// The method is const while the two handlers are not, hence the casts, which rely on the hub
// itself being a non-const object.
void MenuButtonConnector::FillButtonModel(BaseButtonModel& model) const {
    model.OnPress = TANDREL_LISTENER(const_cast<MenuButtonConnector*>(this), &MenuButtonConnector::ButtonPressed);
    model.OnRelease = TANDREL_LISTENER(const_cast<MenuButtonConnector*>(this), &MenuButtonConnector::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
}

// Builds on FillButtonModel and adds the colours, a default badge and the language flag. It
// overwrites these fields, so a feature that wants its own values has to set them after this call.
void MenuButtonConnector::FillFeatureModel(BaseBadgeButtonModel& model) const {
    FillButtonModel(model);
    model.ButtonColorData = ButtonColorData();
    model.BadgeViewData = DefaultBadgeViewData();
    // Without a language service the model counts as English.
    model.isEnglish = _languageService == nullptr || _languageService->Language() == SoviLanguage::English;
}

// The label is composed when the model is built, so a changed level shows only after the next
// set-up. It carries the arena's level number when the button leads into the arena, and the
// player's level otherwise.
BaseTextButtonModel MenuButtonConnector::GetPlayButtonModel() {
    BaseTextButtonModel model;
    if (PlaysArena()) {
        model.Text = WithNumber(SoviLocalization::GetText(NIRVANA_PLAY_BUTTON_TEXT), _arenaService->ArenaLevelNumber());
    } else {
        model.Text = WithNumber(SoviLocalization::GetText(PLAY_BUTTON_TEXT_KEY), PlayerLevel());
    }
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonClicked);
    // Has a press handler of its own for a stronger haptic than the other buttons get; the release
    // handler is the shared one.
    model.OnPress = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonPressed);
    model.OnRelease = TANDREL_LISTENER(this, &MenuButtonConnector::ButtonReleased);
    model.MinWidthIncreaseDifference = 43;
    model.ButtonVFXData = _buttonVFXData;
    model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBg);
    model.ColorData.TextColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBgText);
    model.RippleColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha30);
    return model;
}

// ---------------------------------------------------------------------------------------------
// Introductions and popovers

void MenuButtonConnector::PlayButtonIntro(BaseDoubleIconButtonView& view, const char* popoverKey, float xOffset) {
    // Input is blocked in this hub's name for 2.5 seconds, so that taps do not cut into the
    // introduction.
    _inputBlockerService->BlockRequest(this, 2.5f);
    auto* object = &view.GetGameObject();
    auto* rect = view.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    // Copied into a string because the popover callback runs later, when the caller's character
    // pointer need no longer be valid. The object and the rect are captured as raw pointers, so
    // the view has to outlive its introduction.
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
    // Looked up at once, so the delayed call carries finished text and does not depend on the key
    // pointer.
    const std::string text = Lanmere::Corvane::Tools::Localization::GetText(key);
    // The handle is kept so that Dismiss or the destructor can cancel a popover still waiting out
    // its 0.4 seconds. Handles of popovers already shown stay in the list until Dismiss clears it.
    _popoverDelays.push_back(Platform::Tween::DelayedCall(0.4f, [this, text, target, xOffset, yOffset] {
        ShowPopover(text, target, xOffset, yOffset);
    }));
}

void MenuButtonConnector::BlockInput(float seconds) { _inputBlockerService->BlockRequest(this, seconds); }

// ---------------------------------------------------------------------------------------------
// Clicks

void MenuButtonConnector::EnableGameUI() {
    // Once play has been tapped, its button stays disabled even when a menu fade enables the rest
    // of the UI again.
    if (_playButtonView != nullptr && !_playStarted) _playButtonView->EnableButton();
    for (IMenuFeatureButton* button : _featureButtons) button->SetInteractable(true);
    if (_coinHolderViewController != nullptr) _coinHolderViewController->EnableButton();
}

void MenuButtonConnector::DisableGameUI() {
    if (_playButtonView != nullptr) _playButtonView->DisableButton();
    for (IMenuFeatureButton* button : _featureButtons) button->SetInteractable(false);
    if (_coinHolderViewController != nullptr) _coinHolderViewController->DisableButton();
}

void MenuButtonConnector::HideMenu() {
    SendEvent(this, FadeUIOut(0));
}

void MenuButtonConnector::StopWaitingForTutorial() { _openingChain->StopWaitingForTutorial(); }

// The routine needs an owner to run on: the play button's view when there is one, otherwise the
// shared action service. Both ways load the scene one frame later.
void MenuButtonConnector::LoadGameScene() {
    if (_playButtonView != nullptr) {
        _playButtonView->StartRoutine(LoadGameNextFrame());
    } else {
        _monoActionService->AddCoroutine(LoadGameNextFrame(), false);
    }
}

// The shared press feedback, a sound and a light haptic, which FillButtonModel hooks into the
// models it fills.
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
    // Only the first tap counts. Nothing in this class resets the flag, not even a repeated
    // set-up, so a double tap cannot start two fades and two loads.
    if (_playStarted) return;
    _playStarted = true;
    if (_playButtonView != nullptr) _playButtonView->DisableButton();
    _soundManager->PlayLevelStartButton();
    // Chosen before the fade is sent, so the mode is already in place when the fade's callback
    // loads the game scene.
    LevelInfo::SetGameMode(PlaysArena() ? GameMode::Arena : GameMode::Game);
    SendEvent(this, FadeUIOut(0.5f, [this] { LoadGameScene(); }));
}

// ---------------------------------------------------------------------------------------------
// Bus handlers

void MenuButtonConnector::OnReinitializeMenuAfterDaily(const ReinitializeMenuEvent& /*event*/) {
    // Set before Initialize, because the feature buttons can read it through
    // ProgressAnimationDelay() while they are set up. It is 0 at the first set-up and stays at 2.5
    // after the first of these events.
    _dailyLevelAnimationDelay = REINITIALIZE_ANIMATION_DELAY;
    // Comes before the full set-up, which hands this controller a new model through
    // InitializeButton. The event subscriptions stay as they are, since _subscribed is already
    // true.
    if (_playButtonController != nullptr) _playButtonController->Initialize();
    Initialize();
}

void MenuButtonConnector::OnLevelProgressMade(const AnimateLevelProgressEvent& /*event*/) {
    if (_playButtonController != nullptr) _playButtonController->AnimateLevelProgress();
}

}  // namespace Game
