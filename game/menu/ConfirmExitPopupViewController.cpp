/*
 * Polls the back key once per update and decides who gets the press: the daily popup, another open
 * popup, or the exit confirmation built here. CheckBackButtonPressed builds the sheet's model
 * through GetModel and opens it through the slide controller; the buttons lead back to ExitGame
 * and KeepPlayingButtonClicked. The state shared between these steps is _isOpen with the reference
 * to the sheet, set on opening and cleared by ClosePopup. Inject must run before Initialize, and
 * Initialize before a sheet is built, since it fills the button effects data.
 */
#include "game/menu/ConfirmExitPopupViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/ui/popups/IDailyPopupBackKey.h"
#include "game/ui/popups/PopupBackKey.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/SlidePopupController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

}  // namespace

// Removes the update listener if Dismiss hasn't run yet, so the service doesn't call into a
// destroyed controller. After an earlier Dismiss this does nothing.
ConfirmExitPopupViewController::~ConfirmExitPopupViewController() { Dismiss(); }

void ConfirmExitPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_camera, false);
    in(_monoActionService, false);
    in(_hapticProvider, false);
    in(_analyticsEventDispatcher, false);
    in(_slidePopupController, false);
    in(_soundManager, false);
    in(_popupBackKey, false);
}

void ConfirmExitPopupViewController::Initialize() {
    // The flag keeps a second Initialize from adding the listener twice, which would handle one
    // press two times. Without the action service nothing is polled.
    if (_monoActionService != nullptr && !listening_) {
        listening_ = true;
        _monoActionService->AddUpdateListener(
            TANDREL_LISTENER(this, &ConfirmExitPopupViewController::CheckBackButtonPressed));
    }
    // GetTextButtonModel copies this into each button it makes.
    _buttonVFXData = {_vfxConfig, _camera};
}

void ConfirmExitPopupViewController::Dismiss() {
    if (!listening_) return;
    listening_ = false;
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveUpdateListener(
            TANDREL_LISTENER(this, &ConfirmExitPopupViewController::CheckBackButtonPressed));
    }
}

IDailyPopupBackKey* ConfirmExitPopupViewController::DailyPopup() {
    // A flag of its own, not the null pointer, marks the lookup as done: a context without a daily
    // popup is then asked once and not again at every press.
    if (!dailyLookedUp_) {
        dailyLookedUp_ = true;
        _dailyPopupViewController = Resolve<IDailyPopupBackKey>(this, false);
    }
    return _dailyPopupViewController;
}

void ConfirmExitPopupViewController::CheckBackButtonPressed() {
    // Android's back key arrives as Escape. Reading the key going down, not its held state, makes
    // a long hold count as one press.
    if (!Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Escape)) return;
    // The daily popup comes first and ends the handling, so a single press can't both go to it and
    // open the exit sheet.
    if (IDailyPopupBackKey* daily = DailyPopup(); daily != nullptr && daily->IsOpen()) {
        SendBackButtonPressedEvent("Daily");
        daily->OnAndroidBackButton();
        return;
    }
    // Reported before the checks below, so a press that opens nothing is counted as well.
    SendBackButtonPressedEvent("Menu");
    // Stays true until the sheet's close action has run, so further presses are ignored while the
    // sheet is still closing.
    if (_isOpen) return;
    // A popup is open: the press is its own (it closes, or it waits for its tap), no exit over it.
    if (_popupBackKey != nullptr && _popupBackKey->HoldsBackKey()) return;
    if (_slidePopupController != nullptr) {
        ShowSlidePopupEvent event;
        event.ContentTypeId = SlidePopupController::EXIT_POPUP_ID;
        event.SlidePopupModel = std::make_shared<ExitSlidePopupViewModel>(GetModel());
        event.PanelHeight = PANEL_HEIGHT;
        // Resets _isOpen whichever way the sheet closes; without it the check above would stop
        // each later press from opening the sheet.
        event.CloseAction = [this] { ClosePopup(); };
        event.IsFollowingLocalKeyboard = false;
        event.ShowFadePanel = true;
        // A null result means no sheet was opened. _isOpen then stays false, and the next press
        // can try again.
        SlidePopupView* sheet = _slidePopupController->OpenSlidePanel(event);
        _exitSlidePopupContentView = sheet;
        if (sheet != nullptr) _isOpen = true;
    }
    // Outside the block above, so the haptic also answers a press for which no sheet came up.
    PlayMediumHaptic();
}

ExitSlidePopupViewModel ConfirmExitPopupViewController::GetModel() {
    // Opaque white stands in when there is no colour provider.
    auto colour = [this](ColorType type) {
        return _colorProvider != nullptr ? _colorProvider->GetColor(type) : Platform::Engine::Color{1, 1, 1, 1};
    };
    ExitSlidePopupViewModel model;
    model.Title = Localization::GetText(TITLE_KEY);
    model.Description = Localization::GetText(DESCRIPTION_KEY);
    model.LightMediumContrastPrimary = colour(ColorType::LightMediumContrastPrimary);
    model.LightPrimary = colour(ColorType::LightPrimary);
    // The pair is the button's background followed by its label colour.
    model.ConfirmButtonModel =
        GetTextButtonModel(CONFIRM_BUTTON_KEY, TANDREL_LISTENER(this, &ConfirmExitPopupViewController::ExitGame),
                           {colour(ColorType::LightMediumContrastPrimary), colour(ColorType::LightOnPrimary)});
    model.CancelButtonModel = GetTextButtonModel(
        KEEP_PLAYING_BUTTON_KEY, TANDREL_LISTENER(this, &ConfirmExitPopupViewController::KeepPlayingButtonClicked),
        // Its label in the text colour made for that container: the light primary would be pale on pale.
        {colour(ColorType::LightPrimaryContainer), colour(ColorType::LightOnPrimaryContainer)});
    return model;
}

BaseTextButtonModel ConfirmExitPopupViewController::GetTextButtonModel(
    const std::string& textKey, const Lanmere::Tandrel::ListenerList<void()>& onClick,
    const TextButtonColorData& colorData) const {
    BaseTextButtonModel model;
    model.ColorData = colorData;
    model.ButtonVFXData = _buttonVFXData;
    model.OnClick = onClick;
    // The sounds hang on press and release, leaving OnClick to the button's action. Without a
    // sound manager the button still works, silently.
    if (_soundManager != nullptr) {
        model.OnPress = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonPressed);
        model.OnRelease = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonReleased);
    }
    model.Text = Localization::GetText(textKey);
    if (_colorProvider != nullptr) model.RippleColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha20);
    return model;
}

// Quit comes last, so that the haptic and the report are issued while the application is still
// running.
void ConfirmExitPopupViewController::ExitGame() {
    PlayMediumHaptic();
    SendExitGameWithButtonAnalyticEvent();
    if (auto* app = Platform::Engine::Application::TryCurrent()) app->Quit();
}

// Only starts the closing animation and leaves _isOpen alone: the sheet's close action clears it
// later through ClosePopup. With no sheet to close there is no haptic either.
void ConfirmExitPopupViewController::KeepPlayingButtonClicked() {
    SlidePopupView* sheet = OpenSheet();
    if (sheet == nullptr) return;
    PlayMediumHaptic();
    sheet->CloseWithAnimation();
}

void ConfirmExitPopupViewController::ClosePopup() {
    // Reference and flag are cleared together, so IsOpen and OpenSheet agree once the sheet has
    // gone.
    _exitSlidePopupContentView = nullptr;
    _isOpen = false;
}

void ConfirmExitPopupViewController::SendBackButtonPressedEvent(const std::string& sceneName) {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->SendAndroidBackButtonEvent(sceneName);
}

void ConfirmExitPopupViewController::SendExitGameWithButtonAnalyticEvent() {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->SendAndroidBackButtonExitGameEvent();
}

void ConfirmExitPopupViewController::PlayMediumHaptic() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

}  // namespace Game
