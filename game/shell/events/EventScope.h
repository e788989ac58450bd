#pragma once

namespace Game {

// The contexts that register bus event records: the project context (app-wide) and the scene
// contexts of the menu, the game and the tutorial level. The loader scene registers none.
enum class EventScope { App, Menu, Game, TutorialLevel };

}  // namespace Game
