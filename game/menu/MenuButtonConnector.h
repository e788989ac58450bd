// Stand-in: wires every button and badge of the menu, the arena's play button among them (comes with the menu)
#pragma once

#include <string>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class MenuAnimationController;
class PlayButtonView;
class PlayerInventory;
class SetService;
class SoundManager;

// Stand-in of the menu's button hub, as far as the stand-in menu goes: it sets up the play button
// and nothing else. The button reads "PlayButtonText" with every "@" replaced by the player's level
// number, in the set's MainMenuLevelButtonBg / MainMenuLevelButtonBgText colours; a press plays the
// press sound with a Medium haptic, a release the release sound, and a click the level-start sound,
// sets the game mode to Game and loads the "Game" scene in the next frame, once (the button stops
// taking clicks at once). The menu's other buttons, badges, fade-out and the arena's play button
// come with the menu. It hands itself to the menu's fade (MenuAnimationController), which disables
// its buttons on a fade out and enables them when a fade in has ended. Eager in the menu's button
// context; main thread only.
class MenuButtonConnector final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* PLAY_BUTTON_TEXT_KEY = "PlayButtonText";

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;

    // The play button's model: text, colours and actions.
    BaseTextButtonModel GetPlayButtonModel();

    // The hub's buttons stop or start taking touches (the menu's fades).
    void DisableGameUI();
    void EnableGameUI();

private:
    void PlayButtonClicked();
    void PlayButtonPressed();

    PlayButtonView* _playButtonView = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SetService* _setService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    MenuAnimationController* _menuAnimationController = nullptr;
    bool _playStarted = false;
};

}  // namespace Game
