#pragma once

#include <string_view>

#include "game/shell/scenes/AppWideListeners.h"
#include "game/shell/types/SceneType.h"

namespace Game {

// The only way the game changes scenes. Process-wide state, no instance: the scene requested last
// and the one before it, and the before-load notice that app-wide services use to reset their
// scene-bound state (input blocks, sorting orders, scene-local routines).
//
// A load first calls every OnSceneLoadRequest listener, each on its own (a failing one is reported
// as "<method> method is broken." and the rest still run), while the old scene is still loaded and
// before the fields change; then previousScene takes lastLoadedScene and lastLoadedScene the new
// scene; then the engine loads the scene by name, replacing the loaded ones. Listeners are added by
// app-wide services in their Initialize and never removed (see AppWideListeners). Both fields read
// LOADER at process start. Main thread only.
class SceneController {
public:
    SceneController() = delete;

    static void LoadLoader();
    static void LoadMenu();
    static void LoadGame();
    static void LoadTutorialLevel();
    // Records the tutorial level as loaded without loading anything: the tutorial-level scene's
    // installer calls it once the scene is set up.
    static void SetTutorialLevel();

    static bool IsMenuScene();
    static bool IsGameScene();
    static bool IsTutorialLevelScene();

    static SceneType lastLoadedScene();
    static SceneType previousScene();

    static AppWideListeners& OnSceneLoadRequest();

    // The engine's name of a scene type.
    static std::string_view SceneName(SceneType scene);

    // Both fields back to LOADER and no listeners (test fixtures; the game never resets them).
    static void ResetForTests();

private:
    static void Load(SceneType scene);
};

}  // namespace Game
