/*
 * Runs the settings panel: it fills the view's buttons, answers their presses and clicks, and
 * leads through the sign-in, sign-out and account deletion slides. A SettingsOpenedEvent opens the
 * view, OnBuild wires the buttons to member functions through the model builders, and OnOpen and
 * OnClose fade the scene and slow or restore the background particles. A toggle click reads the
 * current setting, stores the opposite and passes the new state on to the view and the analytics.
 * Services are tested for null before they are called, with a fallback value or no action in their
 * place.
 */
#include "game/profile/BaseSettingsViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/animations/SettingsPanelAnimation.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/CloudSaveHelper.h"
#include "game/profile/ISettingsScreenSources.h"
#include "game/profile/RedeemCodeService.h"
#include "game/profile/SoviSettingsView.h"
#include "game/profile/language/CountryCodeLanguageMapper.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LanguageSelectionPopupOpenEvent.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/ToggleButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ui/Text.h"
#include "sdk/monetization/privacy/PrivacyManager.h"

namespace Game {
namespace {

// Every "@" of the text replaced by the number.
std::string SettingsTextWithNumber(std::string text, std::int32_t number) {
    const std::string digits = std::to_string(number);
    // The search goes on behind the inserted digits. With 12, "@ / @" first becomes "12 / @", the
    // search resumes at position 2 and the result is "12 / 12". A text without "@" comes back
    // unchanged.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + digits.size())) {
        text.replace(at, 1, digits);
    }
    return text;
}

}  // namespace

void BaseSettingsViewController::Inject(Lanmere::Tandrel::Injector& in) {
    Base::Inject(in);
    // Without some of these the panel can still be filled: with no settings service the toggles
    // show off, with no language service the language is English, and with no inventory the level
    // is 0.
    in(_settingsService, false);
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_backgroundAnimationService, false);
    in(_languageService, false);
    in(_arenaService, false);
    in(_cloudSaveHelper, false);
    in(_redeemCodeService, false);
    in(_analyticsEventDispatcher, false);
    in(_dailyStageSource, false);
    in(_arenaEndgame, false);
    in(_vfxConfig, false);
    in(_camera, false);
}

void BaseSettingsViewController::FollowEvents() {
    FollowEvent<SettingsOpenedEvent>(this, TANDREL_LISTENER(this, &BaseSettingsViewController::OnSettingsOpened));
}

// Mirrors FollowEvents: the listener is made again from the same object and method, which has to
// be enough to find the one added there. An event followed above needs its counterpart here.
void BaseSettingsViewController::UnfollowEvents() {
    UnfollowEvent<SettingsOpenedEvent>(this, TANDREL_LISTENER(this, &BaseSettingsViewController::OnSettingsOpened));
}

void BaseSettingsViewController::OnSettingsOpened(const SettingsOpenedEvent& event) {
    // Stored before the view opens, because HandleClosing later decides by the screen the settings
    // were opened from.
    _gameScreen = event.Screen;
    OpenView(false, 0);
}

// Builds a plain text button whose click runs the given member function, with the light press and
// release feedback. The lambda holds a bare this, so the controller has to outlive the button that
// carries the model.
BaseButtonModel BaseSettingsViewController::TextModel(const std::string& text, void (BaseSettingsViewController::*click)()) {
    BaseButtonModel model;
    model.Text = text;
    model.OnClick = model.OnClick.Add(Lanmere::Tandrel::Listener<void()>::FromCallable([this, click] { (this->*click)(); }, "SettingsClick"));
    model.OnPress = model.OnPress.Add(TANDREL_LISTENER(this, &BaseSettingsViewController::OnLightPressed));
    model.OnRelease = model.OnRelease.Add(TANDREL_LISTENER(this, &BaseSettingsViewController::OnReleased));
    model.ButtonVFXData = _buttonVFXData;
    return model;
}

// Unlike a text button, a toggle brings its own press handler, because the haptic it plays depends
// on the current state of that one setting.
ToggleButtonModel BaseSettingsViewController::ToggleModel(const char* textKey, bool isOn, void (BaseSettingsViewController::*click)(),
                                                         void (BaseSettingsViewController::*press)()) {
    ToggleButtonModel model;
    model.Text = SoviLocalization::GetText(textKey);
    model.IsToggleOn = isOn;
    model.OnClick = model.OnClick.Add(Lanmere::Tandrel::Listener<void()>::FromCallable([this, click] { (this->*click)(); }, "SettingsToggleClick"));
    model.OnPress = model.OnPress.Add(Lanmere::Tandrel::Listener<void()>::FromCallable([this, press] { (this->*press)(); }, "SettingsTogglePress"));
    model.OnRelease = model.OnRelease.Add(TANDREL_LISTENER(this, &BaseSettingsViewController::OnReleased));
    model.ButtonVFXData = _buttonVFXData;
    // Without a colour provider the model keeps its default ripple colours.
    if (_colorProvider != nullptr) {
        model.onRippleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha20);
        model.offRippleColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha20);
    }
    return model;
}

void BaseSettingsViewController::OnBuild() {
    // Sent before the view is looked up, so it goes out even when there is no view to fill.
    SendPopupOpenEvent();
    SoviSettingsView* shown = view();
    if (shown == nullptr) return;
    shown->AddCloseButtonAction(TANDREL_LISTENER(this, &BaseSettingsViewController::HandleClosing));
    // Has to be set before the first model is built: TextModel and ToggleModel put the value into
    // each model, so buttons made earlier would keep the old one.
    _buttonVFXData = {_vfxConfig, _camera};
    if (shown->titleText != nullptr) shown->titleText->SetText(SoviLocalization::GetText(TITLE_KEY));

    const SettingsService* settings = _settingsService;
    // A toggle has only two states, so any volume above 0 counts as on: 0.3 shows the same as 1.
    const bool musicOn = settings != nullptr && settings->GetMusicVolume() > 0;
    const bool soundOn = settings != nullptr && settings->GetSoundVolume() > 0;
    const bool ambientOn = settings != nullptr && settings->GetAmbientSoundVolume() > 0;
    const bool hapticOn = settings != nullptr && settings->GetHapticStatus();
    shown->InitializeMusicButton(ToggleModel(MUSIC_KEY, musicOn, &BaseSettingsViewController::OnMusicToggleClicked,
                                             &BaseSettingsViewController::OnMusicPressed));
    shown->InitializeSoundButton(ToggleModel(SOUND_KEY, soundOn, &BaseSettingsViewController::OnSoundToggleClicked,
                                             &BaseSettingsViewController::OnSoundPressed));
    shown->InitializeVibrationButton(ToggleModel(HAPTIC_KEY, hapticOn, &BaseSettingsViewController::OnVibrationToggleClicked,
                                                 &BaseSettingsViewController::OnVibrationPressed));
    shown->InitializeAmbientSoundButton(ToggleModel(AMBIENT_KEY, ambientOn, &BaseSettingsViewController::OnAmbientToggleClicked,
                                                    &BaseSettingsViewController::OnAmbientPressed));
    shown->InitializePrivacyPolicyButton(TextModel(SoviLocalization::GetText(PRIVACY_KEY), &BaseSettingsViewController::OnPrivacyClicked));
    shown->InitializeSupportButton(TextModel(SoviLocalization::GetText(SUPPORT_KEY), &BaseSettingsViewController::OnSupportClicked));
    const SoviLanguage language = _languageService != nullptr ? _languageService->Language() : SoviLanguage::English;
    shown->InitializeLanguageButton(TextModel(CountryCodeLanguageMapper::GetLocalizedName(language),
                                              &BaseSettingsViewController::OnLanguageClicked));
    // One button serves both cases. Signed in, it reads as the account button and the flags are
    // false, true; signed out and offered, it reads as sign-in with true, false; signed out and
    // not offered, both flags are false.
    const bool signedIn = _cloudSaveHelper != nullptr && _cloudSaveHelper->IsCloudSaveConnected();
    const bool offered = _cloudSaveHelper != nullptr && _cloudSaveHelper->ShouldShowCloudSaveButton();
    shown->InitializeSignInButton(TextModel(SoviLocalization::GetText(signedIn ? ACCOUNT_KEY : SIGN_IN_KEY),
                                            &BaseSettingsViewController::OnAccountButtonClicked),
                                  offered && !signedIn, signedIn);
    if (_redeemCodeService != nullptr) {
        shown->InitializeRedeemButton(TextModel(SoviLocalization::GetText(REDEEM_KEY), &BaseSettingsViewController::OnRedeemClicked));
    }
    // Comes after the buttons have been set up or, like the redeem button without its service,
    // left out.
    shown->ArrangeRows();
    shown->SetLevelText(LevelText());
    // Reset with each build, so that a claim from an earlier opening does not suppress this one's
    // closing fade.
    HasClaimFromRedeem = false;
}

std::string BaseSettingsViewController::LevelText() const {
    // In the menu no level is being played, so the text is empty whatever the game mode says.
    if (SceneController::lastLoadedScene() == SceneType::MENU) return {};
    switch (LevelInfo::GetGameMode()) {
        // Each mode has its own text and number. A missing source gives stage 1 for the daily mode
        // but level 0 for the arena.
        case GameMode::DailyMeta:
            return SettingsTextWithNumber(SoviLocalization::GetText(STAGE_KEY), _dailyStageSource != nullptr ? _dailyStageSource->CurrentStage() : 1);
        case GameMode::Arena:
            return SettingsTextWithNumber(SoviLocalization::GetText(ARENA_LEVEL_KEY), _arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0);
        default: break;
    }
    // Reached by every mode without a case above. With level 57, a text such as "Level @" becomes
    // "Level 57".
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    return SettingsTextWithNumber(SoviLocalization::GetText(LEVEL_KEY), level);
}

// isOn is the state before the click, as the press comes first: Warning goes with switching off,
// Success with switching on.
void BaseSettingsViewController::PlayToggleHaptic(bool isOn) {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(isOn ? VibrationType::Warning : VibrationType::Success);
}

// The press handlers ask the service for the current value; the model's IsToggleOn dates from the
// build and no longer holds after a click.
void BaseSettingsViewController::OnMusicPressed() { PlayToggleHaptic(_settingsService != nullptr && _settingsService->GetMusicVolume() > 0); }
void BaseSettingsViewController::OnSoundPressed() { PlayToggleHaptic(_settingsService != nullptr && _settingsService->GetSoundVolume() > 0); }
void BaseSettingsViewController::OnAmbientPressed() {
    PlayToggleHaptic(_settingsService != nullptr && _settingsService->GetAmbientSoundVolume() > 0);
}
void BaseSettingsViewController::OnVibrationPressed() { PlayToggleHaptic(_settingsService != nullptr && _settingsService->GetHapticStatus()); }

// The press feedback of the buttons without a state: the same sound as a toggle, but always the
// light haptic.
void BaseSettingsViewController::OnLightPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

// Shared by text buttons, toggles and slide buttons; a release has a sound but no haptic.
void BaseSettingsViewController::OnReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void BaseSettingsViewController::OnMusicToggleClicked() {
    if (_settingsService == nullptr) return;
    const bool on = _settingsService->GetMusicVolume() > 0;
    // Music comes back at the theme's own level, and 1 is only the fallback without a sound
    // manager. With a theme level of 0.6, a click at 0.6 gives 0 and the next click gives 0.6
    // again.
    const float volume = on ? 0.0f : (_soundManager != nullptr ? _soundManager->MusicThemeLevel() : 1.0f);
    // The stored setting and the playing volume are separate and both have to change, or the
    // toggle would disagree with what is heard.
    _settingsService->SetMusic(volume);
    if (_soundManager != nullptr) _soundManager->SetMusicVolume(volume);
    // on was read before the change, so !on is the new state, here and for the analytics.
    if (SoviSettingsView* shown = view()) shown->UpdateMusicButton(!on);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->ToggleButtonUseEvent(AnalyticsToggleType::Music, !on);
}

void BaseSettingsViewController::OnSoundToggleClicked() {
    if (_settingsService == nullptr) return;
    const bool on = _settingsService->GetSoundVolume() > 0;
    // Switches between the ends only: a stored 0.4 goes to 0 on the first click and to 1 on the
    // second, so the 0.4 does not come back.
    const float volume = on ? 0.0f : 1.0f;
    _settingsService->SetSound(volume);
    if (_soundManager != nullptr) _soundManager->SetSfxVolume(volume);
    if (SoviSettingsView* shown = view()) shown->UpdateSoundButton(!on);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->ToggleButtonUseEvent(AnalyticsToggleType::Sfx, !on);
}

// Takes the same steps as the sound effects but on its own setting and its own volume, so the two
// can be switched independently.
void BaseSettingsViewController::OnAmbientToggleClicked() {
    if (_settingsService == nullptr) return;
    const bool on = _settingsService->GetAmbientSoundVolume() > 0;
    const float volume = on ? 0.0f : 1.0f;
    _settingsService->SetAmbient(volume);
    if (_soundManager != nullptr) _soundManager->SetAmbientVolume(volume);
    if (SoviSettingsView* shown = view()) shown->UpdateAmbientSoundButton(!on);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->ToggleButtonUseEvent(AnalyticsToggleType::Ambient, !on);
}

void BaseSettingsViewController::OnVibrationToggleClicked() {
    if (_settingsService == nullptr) return;
    // Here on is already the new state, unlike in the volume toggles, so it is stored, shown and
    // reported without a negation.
    const bool on = !_settingsService->GetHapticStatus();
    _settingsService->SetHaptic(on);
    if (SoviSettingsView* shown = view()) shown->UpdateVibrationButton(on);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->ToggleButtonUseEvent(AnalyticsToggleType::Vibration, on);
}

void BaseSettingsViewController::OnPrivacyClicked() { Lanmere::Corvane::Privacy::PrivacyManager::OpenPrivacyPolicyURL(); }

void BaseSettingsViewController::OnSupportClicked() { ::SendEvent(this, SupportOpenedEvent{}); }

void BaseSettingsViewController::OnRedeemClicked() {
    if (_redeemCodeService == nullptr) return;
    // A code that grants currency alone closes the screen and leaves the scene dark for the claim
    // popup: no fade back.
    _redeemCodeService->SetCloseAction([this] {
        // Set before Close, because OnClose reads the flag to decide about the fade.
        HasClaimFromRedeem = true;
        Close();
    });
    // Comes after SetCloseAction, so the action is in place by the time the service begins.
    _redeemCodeService->OnRedeemClicked();
}

void BaseSettingsViewController::OnLanguageClicked() {
    LanguageSelectionPopupOpenEvent open;
    SoviSettingsView* shown = view();
    // The panel's canvas group travels with the event, so whoever receives it needs no access to
    // this controller. Without a view it is null.
    open.SettingsCanvasGroup = shown != nullptr ? shown->CanvasGroup() : nullptr;
    ::SendEvent(this, open);
}

BaseTextButtonModel BaseSettingsViewController::SlideButton(const char* textKey, ColorType background, ColorType text,
                                                            void (BaseSettingsViewController::*click)()) {
    BaseTextButtonModel model;
    model.Text = SoviLocalization::GetText(textKey);
    // A null click adds no click listener, so the button gives only press and release feedback
    // from here; the Cancel button is made this way.
    if (click != nullptr) {
        model.OnClick = model.OnClick.Add(Lanmere::Tandrel::Listener<void()>::FromCallable([this, click] { (this->*click)(); }, "SettingsSlideClick"));
    }
    model.OnPress = model.OnPress.Add(TANDREL_LISTENER(this, &BaseSettingsViewController::OnLightPressed));
    model.OnRelease = model.OnRelease.Add(TANDREL_LISTENER(this, &BaseSettingsViewController::OnReleased));
    model.ButtonVFXData = _buttonVFXData;
    // Without a colour provider the button keeps the model's default colours.
    if (_colorProvider != nullptr) {
        model.ColorData = {_colorProvider->GetColor(background), _colorProvider->GetColor(text)};
        model.RippleColor = ColorHelper::SetAlpha01(_colorProvider->GetColor(ColorType::LightPrimary), 0.3f);
    }
    return model;
}

void BaseSettingsViewController::OnAccountButtonClicked() {
    ShowSlidePopupEvent event;
    event.IsFollowingLocalKeyboard = false;
    event.ShowFadePanel = true;
    const Platform::Engine::Color strong = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightMediumContrastPrimary) : Platform::Engine::Color{};
    const Platform::Engine::Color primary = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightPrimary) : Platform::Engine::Color{};
    // Asked again at the click instead of remembered from the build, so a sign-in or sign-out made
    // while the panel is open leads to the right slide.
    const bool signedIn = _cloudSaveHelper != nullptr && _cloudSaveHelper->IsCloudSaveConnected();
    if (!signedIn) {
        auto model = std::make_shared<CloudLoginSlideContentModel>();
        model->Title = SoviLocalization::GetText(SAVE_PROGRESS_KEY);
        model->Description = SoviLocalization::GetText(SAVE_PROGRESS_DESC_KEY);
        model->SignInButtonModel = SlideButton(GOOGLE_SIGN_IN_KEY, ColorType::LightMediumContrastPrimary, ColorType::LightOnPrimary,
                                               &BaseSettingsViewController::OnSignInClicked);
        model->LightMediumContrastPrimary = strong;
        model->LightPrimary = primary;
        model->IsGoogle = true;
        // The event carries either model through one common pointer, so the content id and the
        // height must be set in the same branch as the model they belong to.
        event.ContentTypeId = CLOUD_LOGIN_CONTENT;
        event.PanelHeight = CLOUD_LOGIN_HEIGHT;
        event.SlidePopupModel = std::move(model);
    } else {
        auto model = std::make_shared<CloudAccountSlideContentModel>();
        model->Title = SoviLocalization::GetText(ACCOUNT_KEY);
        model->Description = SoviLocalization::GetText(SIGN_OUT_DESC_KEY);
        model->SignOutButtonModel = SlideButton(GOOGLE_SIGN_OUT_KEY, ColorType::LightMediumContrastPrimary, ColorType::LightOnPrimary,
                                                &BaseSettingsViewController::OnSignOutClicked);
        // Made by TextModel, so it has no background colour of its own, unlike the sign-out button
        // above.
        model->DeleteAccountButton = TextModel(SoviLocalization::GetText(DELETE_ACCOUNT_KEY), &BaseSettingsViewController::OnDeleteAccountClicked);
        model->LightMediumContrastPrimary = strong;
        model->LightPrimary = primary;
        model->IsGoogle = true;
        event.ContentTypeId = CLOUD_ACCOUNT_CONTENT;
        event.PanelHeight = CLOUD_ACCOUNT_HEIGHT;
        event.SlidePopupModel = std::move(model);
    }
    ::SendEvent(this, event);
}

void BaseSettingsViewController::OnSignInClicked() {
    if (_cloudSaveHelper != nullptr) _cloudSaveHelper->LoginUser();
}

// Neither sign-out nor deletion acts at this click: both open the confirmation slide, and the work
// starts from its confirming button.
void BaseSettingsViewController::OnSignOutClicked() { ShowConfirmation(false); }

void BaseSettingsViewController::OnDeleteAccountClicked() { ShowConfirmation(true); }

// One slide serves both questions; the flag picks the texts, heights, colours and confirmed action
// together, so a further difference between the two belongs behind the same flag.
void BaseSettingsViewController::ShowConfirmation(bool deletion) {
    auto model = std::make_shared<AreaYouSureSlideContentModel>();
    model->Title = SoviLocalization::GetText(CONFIRM_TITLE_KEY);
    model->Description = SoviLocalization::GetText(deletion ? DELETE_CONFIRM_DESC_KEY : SIGN_OUT_CONFIRM_DESC_KEY);
    // The content has a height of its own, apart from the panel height given to the event below;
    // both follow the flag.
    model->PanelHeight = deletion ? DELETE_CONTENT_HEIGHT : SIGN_OUT_CONTENT_HEIGHT;
    model->SureButtonModel = SlideButton(deletion ? DELETE_BUTTON_KEY : SIGN_OUT_BUTTON_KEY, ColorType::LightMediumContrastPrimary,
                                         ColorType::LightOnPrimary,
                                         deletion ? &BaseSettingsViewController::OnDeleteConfirmed : &BaseSettingsViewController::OnSignOutConfirmed);
    // Has to follow SlideButton, which fills ColorData from the provider and would overwrite the
    // colour. Only the background changes; the text colour stays.
    if (deletion) model->SureButtonModel.ColorData.BackgroundColor = DELETE_COLOR;
    // For a deletion, Cancel gets the strong colours that the confirming button has for a
    // sign-out; for a sign-out it gets the paler container colours.
    model->CancelButtonModel = SlideButton(CANCEL_KEY, deletion ? ColorType::LightMediumContrastPrimary : ColorType::LightPrimaryContainer,
                                           deletion ? ColorType::LightOnPrimary : ColorType::LightPrimary, nullptr);
    if (_colorProvider != nullptr) {
        model->TitleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
        model->DescriptionColor = _colorProvider->GetColor(ColorType::LightPrimary);
    }
    ShowSlidePopupEvent event;
    event.ContentTypeId = ARE_YOU_SURE_CONTENT;
    event.SlidePopupModel = std::move(model);
    event.PanelHeight = deletion ? DELETE_CONFIRM_HEIGHT : SIGN_OUT_CONFIRM_HEIGHT;
    event.IsFollowingLocalKeyboard = false;
    event.ShowFadePanel = true;
    ::SendEvent(this, event);
}

void BaseSettingsViewController::OnSignOutConfirmed() {
    if (_cloudSaveHelper != nullptr) _cloudSaveHelper->SignOutUser();
    // The caption is otherwise set only in OnBuild, so the open panel has to be told directly that
    // the button means sign-in again.
    if (SoviSettingsView* shown = view()) shown->UserSignedOutApple(SoviLocalization::GetText(SIGN_IN_KEY));
}

void BaseSettingsViewController::OnDeleteConfirmed() {
    if (_cloudSaveHelper == nullptr) return;
    // The outcome arrives through the callback, which holds a bare this, so the controller has to
    // exist until it is called. Nothing on the panel changes before then.
    _cloudSaveHelper->DeleteAccount([this](bool deleted) { OnAccountDeleted(deleted); });
}

// Success is only logged; a failure is logged and also shown to the player as a toast.
void BaseSettingsViewController::OnAccountDeleted(bool deleted) {
    if (deleted) {
        Platform::Engine::LogConsole::Info("Successfully deleted account");
        return;
    }
    Platform::Engine::LogConsole::Error("Failed to delete account");
    TextToastMessageEvent toast;
    toast.Message = SoviLocalization::GetText(DELETE_FAILED_KEY);
    ::SendEvent(this, toast);
}

void BaseSettingsViewController::HandleClosing() {
    // All three must hold: opened from the endgame screen, in arena mode, and with an arena
    // endgame to tell. The mode is read at closing, the screen was stored at opening.
    if (_gameScreen == GameScreen::Endgame && LevelInfo::GetGameMode() == GameMode::Arena && _arenaEndgame != nullptr) {
        _arenaEndgame->OnSettingsClosed();
    }
}

void BaseSettingsViewController::SendFade(float fade, float duration, float from) {
    FadeUIEvent event;
    event.fade = fade;
    event.duration = duration;
    event.from = from;
    // An empty function, so there is something to call when the fade ends although nothing has to
    // happen here.
    event.onComplete = [] {};
    event.withBg = false;
    ::SendEvent(this, event);
}

void BaseSettingsViewController::OnOpen() {
    // Takes the scene from 1 to 0 while the panel comes in; OnClose sends the opposite, 0 to 1.
    SendFade(0.0f, OPEN_FADE_SECONDS, 1.0f);
    Base::OnOpen();
    SoviSettingsView* shown = view();
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
    // An animation left from an earlier opening has to stop first, or two would write the same
    // canvas group.
    _opening.Kill();
    SettingsPanelAnimationModel model;
    // Without a view the animation gets a null group.
    model.panelCanvasGroup = shown != nullptr ? shown->CanvasGroup() : nullptr;
    _opening = SettingsPanelAnimation().AnimateSettingsPanelIn(model);
}

void BaseSettingsViewController::OnClose() {
    // Closing may come while the panel is still fading in; killed here, that animation no longer
    // works against the closing.
    _opening.Kill();
    // Undoes the slowing from OnOpen, so the two calls have to stay paired. It runs for a redeem
    // claim too, where only the fade is left out.
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    Base::OnClose();
    // The flag keeps its value until the next OnBuild clears it, so it can still be read after the
    // base has closed.
    if (!HasClaimFromRedeem) SendFade(1.0f, CLOSE_FADE_SECONDS, 0.0f);
}

}  // namespace Game
