#pragma once

#include <memory>
#include <string>

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AmbientToggleButtonController;
class MusicToggleButtonController;
class PrivacyPolicyButtonController;
class SoundToggleButtonController;
class SupportMailButtonController;
class TextButtonView;
class ToggleButtonView;
class VibrationToggleButtonController;

// The settings screen: a card with the title, the level line, the music, sound, nature-sound and
// haptics switches in a grid of two columns, then the language button (the current language's
// name beside a globe), the privacy-policy button, the support button and the account and
// redeem-code entries (each shown only when its controller asks) and the round close button at the top right.
// Each switch and text button is handed to its button controller; the vibration switch may be
// absent from a template, and then its initialise and update do nothing. The update operations
// ignore their argument and flip the switch's own state, so that view and store stay in step as
// every click flips both. Its template is built in code; spawned for one opening. Main thread only.
class SoviSettingsView final : public Platform::Engine::Cloneable<SoviSettingsView, BasePopupView> {
public:
    static SoviSettingsView& MakeTemplate();
    static const SoviSettingsView& Template();

    SoviSettingsView();
    SoviSettingsView(const SoviSettingsView& other);
    ~SoviSettingsView() override;

    void InitializeMusicButton(const BaseButtonModel& model);
    void InitializeSoundButton(const BaseButtonModel& model);
    void InitializeVibrationButton(const BaseButtonModel& model);
    void InitializeAmbientSoundButton(const BaseButtonModel& model);
    void InitializePrivacyPolicyButton(const BaseButtonModel& model);
    void InitializeSupportButton(const BaseButtonModel& model);
    void InitializeLanguageButton(const BaseButtonModel& model);
    // Shows the account button only when isActive; its icon is the account's when loggedIn, else
    // the save cloud; its width follows the label (+ 8).
    void InitializeSignInButton(const BaseButtonModel& model, bool isActive, bool loggedIn);
    void UserSignedOutApple(const std::string& text);
    // Shows the redeem-code button with the model (hidden until then).
    void InitializeRedeemButton(const BaseButtonModel& model);
    void UpdateMusicButton(bool status);
    void UpdateSoundButton(bool status);
    void UpdateAmbientSoundButton(bool status);
    void UpdateVibrationButton(bool status);
    void SetLevelText(const std::string& text);
    void AddCloseButtonAction(const Action& action);
    // Stacks the shown row buttons (language, support, account, redeem) under the switches, the
    // privacy line under them, and fits the card's height to them.
    void ArrangeRows();
    Platform::Engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* levelText = nullptr;
    ToggleButtonView* musicToggle = nullptr;
    ToggleButtonView* soundToggle = nullptr;
    ToggleButtonView* ambientToggle = nullptr;
    ToggleButtonView* vibrationToggle = nullptr;   // may be absent
    TextButtonView* languageButton = nullptr;
    TextButtonView* supportButton = nullptr;
    TextButtonView* privacyButton = nullptr;
    TextButtonView* redeemButton = nullptr;
    TextButtonView* accountButton = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Image* cardImage = nullptr;   // the card behind everything, fitted by ArrangeRows

private:
    std::unique_ptr<MusicToggleButtonController> _musicController;
    std::unique_ptr<SoundToggleButtonController> _soundController;
    std::unique_ptr<AmbientToggleButtonController> _ambientController;
    std::unique_ptr<VibrationToggleButtonController> _vibrationController;
    std::unique_ptr<PrivacyPolicyButtonController> _privacyController;
    std::unique_ptr<PrivacyPolicyButtonController> _redeemController;
    std::unique_ptr<SupportMailButtonController> _supportController;
};

}  // namespace Game
