// Stand-in: builds the main menu scene with its button hub and installers (comes with the menu)
#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// The "Menu" scene: a tree of three contexts below the project context, initialised under one pause
// of the bus: the menu scene context (the menu UI context, the opening stream, the fade pools, the
// menu's own events, the bottom sheets and the highlighter), the menu UI context (the UI controller,
// the canvas's logic and fade, the greeting in the middle) and the button context under the safe
// area (the button hub MenuButtonConnector with every menu button, the coin counter and the middle
// holder). The set's colour stands for its background picture; the menu's popups come with their
// features. The scene says in the log that it opened ("Menu scene opened") and has its own event
// system.
class MenuScene {
public:
    static constexpr const char* SCENE_NAME = "Menu";
    static constexpr const char* CONTEXT_TEMPLATE = "MenuContext";

    MenuScene() = delete;

    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
