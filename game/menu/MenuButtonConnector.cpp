/*
 * Sets up the menu's play button and takes its press and click through to loading the game scene.
 * Initialize registers the hub with the menu's fade and gives the button a model whose actions
 * lead back here or to the sound manager. _playStarted ties the click and the fades together: once
 * a click has been accepted, later clicks are ignored and a fade in no longer enables the button.
 */
#include "game/menu/MenuButtonConnector.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/MenuAnimationController.h"
#include "game/menu/PlayButtonController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Routine.h"

namespace Game {
namespace {

// Every "@" of the text replaced by the number.
std::string WithNumber(std::string text, std::int32_t number) {
    const std::string value = std::to_string(number);
    // The search resumes after the inserted digits. With 12, "A@B@" becomes "A12B@", the search
    // goes on from index 3 and the result is "A12B12".
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

// Loads the game scene from within the next frame, where the engine defers a load to the frame's
// end: a click arrives between frames, where a load replaces the scene at once, under the event
// system that is still delivering the click.
Platform::Engine::Routine LoadGameInTheNextFrame() {
    co_await Platform::Engine::NextFrame{};
    SceneController::LoadGame();
}

}  // namespace

void MenuButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playButtonView);
    in(_playerInventory);
    in(_setService);
    in(_colorProvider);
    in(_soundManager);
    in(_hapticProvider);
    in(_menuAnimationController, false);
}

void MenuButtonConnector::Initialize() {
    if (_menuAnimationController != nullptr) _menuAnimationController->SetButtonConnector(this);
    // The controller is a temporary that ends with this statement, while the model's actions go on
    // pointing at this hub and the sound manager.
    if (_playButtonView != nullptr) PlayButtonController(*_playButtonView).InitializeButton(GetPlayButtonModel());
}

void MenuButtonConnector::DisableGameUI() {
    if (_playButtonView != nullptr) _playButtonView->DisableButton();
}

void MenuButtonConnector::EnableGameUI() {
    // A fade in that ends while the game scene is about to load must not make the button clickable
    // again.
    if (_playButtonView != nullptr && !_playStarted) _playButtonView->EnableButton();
}

BaseTextButtonModel MenuButtonConnector::GetPlayButtonModel() {
    BaseTextButtonModel model;
    // The number is read when the model is built, so a later change of level needs a new model to
    // show.
    model.Text = WithNumber(SoviLocalization::GetText(PLAY_BUTTON_TEXT_KEY), _playerInventory->Get<LevelNumberItem>());
    model.OnClick = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonClicked);
    model.OnPress = TANDREL_LISTENER(this, &MenuButtonConnector::PlayButtonPressed);
    model.OnRelease = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonReleased);
    model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBg);
    model.ColorData.TextColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBgText);
    model.RippleColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha30);
    return model;
}

void MenuButtonConnector::PlayButtonPressed() {
    _soundManager->PlayButtonPressed();
    _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void MenuButtonConnector::PlayButtonClicked() {
    // Only the play button's own click comes here.
    if (_playStarted || _playButtonView == nullptr) return;
    // Set before anything else, so a second click that arrives before the load stops at the check
    // above. Nothing in this class resets it.
    _playStarted = true;
    _playButtonView->DisableButton();
    _soundManager->PlayLevelStartButton();
    // The mode is set before the routine starts, so it is already in place when the scene loads.
    LevelInfo::SetGameMode(GameMode::Game);
    _playButtonView->StartRoutine(LoadGameInTheNextFrame());
}

}  // namespace Game
