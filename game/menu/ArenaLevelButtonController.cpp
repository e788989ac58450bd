/*
 * Sets up one text button for the arena and shows or hides its view. Initialize is the entry and
 * works on what Inject has put into the pointers: it either hides the view, or fills a
 * BaseTextButtonModel, hands it to the base class and shows the view. A later press comes back
 * through the listener stored in that model.
 */
#include "game/menu/ArenaLevelButtonController.h"

#include <cstddef>
#include <string>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace Game {

namespace {

// Every "@" of the text replaced by the number.
std::string WithLevelNumber(std::string text, std::int32_t number) {
    // The search resumes behind the inserted digits, so a replaced spot isn't scanned again. With
    // 12, "@-@" first becomes "12-@", the search goes on from position 2, finds the mark at 3 and
    // ends with "12-12". A text without "@" comes back as it was.
    const std::string value = std::to_string(number);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

}  // namespace

void ArenaLevelButtonController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_arenaService, false);
    in(_playerInventory, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_toastMessageController, false);
}

void ArenaLevelButtonController::Initialize() {
    // A missing service counts as an arena that isn't ongoing. The state is read just here, so a
    // change of state reaches the button at the next Initialize.
    if (_arenaService == nullptr || _arenaService->ArenaState() != ArenaState::Ongoing) {
        HideButton();
        return;
    }
    BaseTextButtonModel model;
    model.OnPress = TANDREL_LISTENER(this, &ArenaLevelButtonController::PlayButtonPressed);
    // Without an inventory the number shown is 0.
    model.Text = WithLevelNumber(SoviLocalization::GetText(PLAY_BUTTON_TEXT_KEY),
                                 _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0);
    model.MinWidthIncreaseDifference = MIN_WIDTH_INCREASE_DIFFERENCE;
    model.ButtonVFXData.VfxConfig = _vfxConfig;
    model.ButtonVFXData.Camera = _mainCamera;
    // Without a colour provider the model keeps its default colours.
    if (_colorProvider != nullptr) {
        model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha40);
        model.ColorData.TextColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha50);
    }
    // The model goes in before the view is activated, so the button doesn't appear with old
    // content.
    InitializeButton(model);
    ShowButton();
}

void ArenaLevelButtonController::PlayButtonPressed() {
    if (_toastMessageController != nullptr) _toastMessageController->Show(SoviLocalization::GetText(TOAST_MESSAGE_TEXT_KEY));
}

void ArenaLevelButtonController::HideButton() {
    if (_view != nullptr) _view->GetGameObject().SetActive(false);
}

void ArenaLevelButtonController::ShowButton() {
    if (_view != nullptr) _view->GetGameObject().SetActive(true);
}

}  // namespace Game
