#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// Registers the game's packaged context templates (the project context's and the scenes') and its
// scenes with the application's scenes: called by app/main (and by tests that start the game as
// the program does) before the application starts.
void RegisterScenes(Platform::Engine::SceneManager& scenes);

}  // namespace Game
