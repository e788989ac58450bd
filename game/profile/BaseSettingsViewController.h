#pragma once

#include <string>

#include "game/shell/events/GameScreen.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ToggleButtonModel.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class AnalyticsEventDispatcher;
class ArenaService;
class BackgroundAnimationService;
class CloudSaveHelper;
class ColorProvider;
class IDailyStageSource;
class ISettingsClosedListener;
class LanguageService;
class PlayerInventory;
class RedeemCodeService;
class SettingsService;
class SoviSettingsView;
enum class VibrationType : std::int32_t;
struct SettingsOpenedEvent;
struct VFXConfig;

// The settings screen behind the menu's gear. SettingsOpenedEvent queues it (priority 0) on the
// scene's stream, remembering the screen it opened over. Its build reports "popup_open" (Settings),
// gives the four switches (music, sound, nature sound and haptics, on while their stored value is
// above 0), the privacy, language and support buttons, the redeem-code entry (where the scene has the
// redeem codes), the account entry (only while the cloud copy is offered and not signed in) their
// models, and writes the level line: empty over the menu, else the daily stage, the arena level or
// the level number put for each "@" of its text.
//
// A switch's press plays the button sound and the Warning haptic when it is on (about to turn off),
// Success when off; its click writes the new value (music: the theme's current level, 0.3 while it
// is lowered, else 1; sound and nature sound 1; haptics the negation), applies it to the sound
// manager, flips the view's switch and reports "toggle_button_use". The language button asks for
// the language popup with the screen's canvas group; privacy opens the policy's page; support asks
// for the support sheet; redeem opens the redeem-code sheet, and a code that grants currency alone
// closes the screen (HasClaimFromRedeem set, the claim popup takes over). The account entry opens
// the "CloudLogin" sheet (sign in) or, signed in, "CloudAccount" (sign out, delete), each of whose
// choices asks "AreYouSure" first; a refused deletion shows the "DeleteAccountFailedText" toast and
// the player stays. Opening fades the scene's interface out over 0.25 s; a completed close
// fades it back over 1 s unless a redeemed code took over (HasClaimFromRedeem); closing over the
// arena's end screen tells it. Registered in the menu scene's UI context; main thread only.
class BaseSettingsViewController : public BasePopupViewController<SoviSettingsView> {
    using Base = BasePopupViewController<SoviSettingsView>;

public:
    static constexpr const char* TITLE_KEY = "SettingsText";
    static constexpr const char* MUSIC_KEY = "MusicText";
    static constexpr const char* SOUND_KEY = "SoundText";
    static constexpr const char* AMBIENT_KEY = "NatureSoundText";
    static constexpr const char* HAPTIC_KEY = "HapticText";
    static constexpr const char* PRIVACY_KEY = "PrivacyText";
    static constexpr const char* SUPPORT_KEY = "SupportTitle";
    static constexpr const char* REDEEM_KEY = "RedeemText";
    static constexpr const char* SIGN_IN_KEY = "SignInText";
    static constexpr const char* ACCOUNT_KEY = "AccountText";
    static constexpr const char* STAGE_KEY = "StageButtonText";
    static constexpr const char* ARENA_LEVEL_KEY = "NirvanaPlayBtnText";
    static constexpr const char* LEVEL_KEY = "PlayButtonText";
    static constexpr const char* SAVE_PROGRESS_KEY = "SaveProgressText";
    static constexpr const char* SAVE_PROGRESS_DESC_KEY = "SaveProgressDesc";
    static constexpr const char* GOOGLE_SIGN_IN_KEY = "GoogleSignInText";
    static constexpr const char* SIGN_OUT_DESC_KEY = "SignOutDesc";
    static constexpr const char* GOOGLE_SIGN_OUT_KEY = "GoogleSignOutText";
    static constexpr const char* DELETE_ACCOUNT_KEY = "DeleteAccountText";
    static constexpr const char* CONFIRM_TITLE_KEY = "DeleteAccountPopupTitle";
    static constexpr const char* SIGN_OUT_CONFIRM_DESC_KEY = "AreYouSurePopupDesc";
    static constexpr const char* DELETE_CONFIRM_DESC_KEY = "DeleteAccountPopupDesc";
    static constexpr const char* SIGN_OUT_BUTTON_KEY = "SignOutText";
    static constexpr const char* DELETE_BUTTON_KEY = "DeleteAccountButton";
    static constexpr const char* CANCEL_KEY = "CancelText";
    static constexpr const char* DELETE_FAILED_KEY = "DeleteAccountFailedText";
    static constexpr const char* CLOUD_LOGIN_CONTENT = "CloudLogin";
    static constexpr const char* CLOUD_ACCOUNT_CONTENT = "CloudAccount";
    static constexpr const char* ARE_YOU_SURE_CONTENT = "AreYouSure";
    static constexpr float CLOUD_LOGIN_HEIGHT = 242.0f;
    static constexpr float CLOUD_ACCOUNT_HEIGHT = 306.0f;
    static constexpr float SIGN_OUT_CONFIRM_HEIGHT = 356.0f;
    static constexpr float DELETE_CONFIRM_HEIGHT = 381.0f;
    static constexpr float SIGN_OUT_CONTENT_HEIGHT = 256.0f;
    static constexpr float DELETE_CONTENT_HEIGHT = 281.0f;
    static constexpr Platform::Engine::Color DELETE_COLOR{0.65882355f, 0.02745098f, 0.0627451f, 1.0f};
    static constexpr float OPEN_FADE_SECONDS = 0.25f;
    static constexpr float CLOSE_FADE_SECONDS = 1.0f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    // Whether the screen opens when asked: it is built.
    bool CanOpen() const { return true; }

    void OnSettingsOpened(const SettingsOpenedEvent& event);

    void OnMusicToggleClicked();
    void OnSoundToggleClicked();
    void OnAmbientToggleClicked();
    void OnVibrationToggleClicked();
    void OnPrivacyClicked();
    void OnSupportClicked();
    void OnRedeemClicked();
    void OnLanguageClicked();
    void OnAccountButtonClicked();
    void OnSignInClicked();
    void OnSignOutClicked();
    void OnDeleteAccountClicked();
    void OnSignOutConfirmed();
    void OnDeleteConfirmed();
    // The deletion's answer: logged; a refusal also shows the error toast (the player stays).
    void OnAccountDeleted(bool deleted);
    void HandleClosing();

    // The level line as the screen writes it.
    std::string LevelText() const;

    GameScreen Screen() const { return _gameScreen; }
    bool HasClaimFromRedeem = false;

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Settings; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnOpen() override;
    void OnClose() override;

private:
    ToggleButtonModel ToggleModel(const char* textKey, bool isOn, void (BaseSettingsViewController::*click)(),
                                void (BaseSettingsViewController::*press)());
    BaseButtonModel TextModel(const std::string& text, void (BaseSettingsViewController::*click)());
    void OnMusicPressed();
    void OnSoundPressed();
    void OnAmbientPressed();
    void OnVibrationPressed();
    void OnLightPressed();
    void OnReleased();
    void PlayToggleHaptic(bool isOn);
    void SendFade(float fade, float duration, float from);
    BaseTextButtonModel SlideButton(const char* textKey, ColorType background, ColorType text, void (BaseSettingsViewController::*click)());
    void ShowConfirmation(bool deletion);

    SettingsService* _settingsService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    LanguageService* _languageService = nullptr;
    ArenaService* _arenaService = nullptr;
    CloudSaveHelper* _cloudSaveHelper = nullptr;
    RedeemCodeService* _redeemCodeService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    IDailyStageSource* _dailyStageSource = nullptr;
    ISettingsClosedListener* _arenaEndgame = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    ButtonVFXData _buttonVFXData;
    GameScreen _gameScreen = GameScreen::Menu;
    Platform::Tween::Sequence _opening;
};

// The settings screen of the game: everything is in its base.
class SoviSettingsViewController final : public BaseSettingsViewController {};

}  // namespace Game
