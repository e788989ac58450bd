#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// The "TutorialLevel" scene's data, made in code: the scene context template
// "TutorialLevelSceneContext" (the plain TutorialLevelInstaller and a GameMonoInstaller over the
// game screen's UI template, whose installers bind the tutorial variants in this scene), and the
// scene itself: an event system and one SceneContextCreator over that template. The first run plays
// its level (number 0) here; the end-of-level screen leads on to the game scene or the menu.
class TutorialLevelScene {
public:
    static constexpr const char* SCENE_NAME = "TutorialLevel";
    static constexpr const char* CONTEXT_TEMPLATE_NAME = "TutorialLevelSceneContext";

    TutorialLevelScene() = delete;

    // Makes "TutorialLevelSceneContext" a context template, replacing an earlier one.
    static void RegisterTemplates();
    // Registers the template and the "TutorialLevel" scene with the application's scenes.
    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
