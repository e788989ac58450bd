// Stand-in: plays the scripted first level (comes with the tutorials)
#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the "TutorialLevel" scene: the scripted first level is not built yet. The scene says
// in the log that it opened and hands over to the "Game" scene, which plays the player's level
// (number 0 on the first run: the tutorial level) in game mode Game; without a "Game" scene it
// stays empty.
class TutorialLevelScene {
public:
    static constexpr const char* SCENE_NAME = "TutorialLevel";

    TutorialLevelScene() = delete;

    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
