// Stand-in: builds the main menu scene (comes with the menu)
#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the "Menu" scene: the main menu is not built yet. The scene says in the log that it
// opened ("Menu scene opened …") and shows the least a player needs to go on: the set's background
// colour over the screen and, in its middle, the play button that loads the "Game" scene with the
// player's level (MenuButtonConnector). Its context (with the menu's events, opening stream and
// that screen) is made below the project context; the scene has its own event system.
class MenuScene {
public:
    static constexpr const char* SCENE_NAME = "Menu";
    static constexpr const char* CONTEXT_TEMPLATE = "MenuContext";

    MenuScene() = delete;

    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
