#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the "Menu" scene: the main menu is not built yet. The scene says in the log that it
// opened ("Menu scene opened") and shows nothing else; its context (with the menu's events and
// opening stream) is made below the project context.
class MenuScene {
public:
    static constexpr const char* SCENE_NAME = "Menu";
    static constexpr const char* CONTEXT_TEMPLATE = "MenuContext";

    MenuScene() = delete;

    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
