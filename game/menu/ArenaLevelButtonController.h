#pragma once

#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/ui/buttons/RoundedButtonView.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class ColorProvider;
class PlayerInventory;
class ToastMessageController;
struct VFXConfig;

// The level button beside the arena's play button: shown only while the arena is ongoing, it reads
// "PlayButtonText" with the player's level and a press only shows the coming-soon toast
// ("NewChaptersComingSoonToast"); a click does nothing. Built with its view by the menu's installer.
class ArenaLevelButtonController final : public BaseRoundedButtonController {
public:
    static constexpr const char* PLAY_BUTTON_TEXT_KEY = "PlayButtonText";
    static constexpr const char* TOAST_MESSAGE_TEXT_KEY = "NewChaptersComingSoonToast";
    static constexpr float MIN_WIDTH_INCREASE_DIFFERENCE = 43;

    explicit ArenaLevelButtonController(RoundedButtonView* view) : BaseRoundedButtonController(view) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void PlayButtonClicked() {}
    void PlayButtonPressed();
    void HideButton();
    void ShowButton();

private:
    ColorProvider* _colorProvider = nullptr;
    ArenaService* _arenaService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
};

}  // namespace Game
