/*
 * Keeps one process-wide record of the current and previous scene, which the queries only read.
 * The public load calls all go through Load, which notifies listeners, updates the record and then
 * asks the engine for the scene, while SetTutorialLevel changes the record alone.
 */
#include "game/shell/scenes/SceneController.h"

#include <string>

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace Game {

namespace {

struct SceneState {
    SceneType last = SceneType::LOADER;
    SceneType previous = SceneType::LOADER;
    AppWideListeners onSceneLoadRequest;
};

// The state is built on the first call, so code running during static initialization can use it
// too.
SceneState& TheSceneControllerState() {
    static SceneState state;
    return state;
}

}  // namespace

void SceneController::LoadLoader() { Load(SceneType::LOADER); }
void SceneController::LoadMenu() { Load(SceneType::MENU); }
void SceneController::LoadGame() { Load(SceneType::GAME); }
void SceneController::LoadTutorialLevel() { Load(SceneType::TUTORIAL_LEVEL); }

// Coming from MENU this leaves previous MENU and last TUTORIAL_LEVEL; a second call in a row makes
// both TUTORIAL_LEVEL.
void SceneController::SetTutorialLevel() {
    TheSceneControllerState().previous = TheSceneControllerState().last;
    TheSceneControllerState().last = SceneType::TUTORIAL_LEVEL;
}

bool SceneController::IsMenuScene() { return TheSceneControllerState().last == SceneType::MENU; }
bool SceneController::IsGameScene() { return TheSceneControllerState().last == SceneType::GAME; }
bool SceneController::IsTutorialLevelScene() { return TheSceneControllerState().last == SceneType::TUTORIAL_LEVEL; }

SceneType SceneController::lastLoadedScene() { return TheSceneControllerState().last; }
SceneType SceneController::previousScene() { return TheSceneControllerState().previous; }

AppWideListeners& SceneController::OnSceneLoadRequest() { return TheSceneControllerState().onSceneLoadRequest; }

std::string_view SceneController::SceneName(SceneType scene) {
    switch (scene) {
        case SceneType::LOADER: return "Loader";
        case SceneType::MENU: return "Menu";
        case SceneType::GAME: return "Game";
        case SceneType::TUTORIAL_LEVEL: return "TutorialLevel";
    }
    // Reached only by a value outside the four cases, such as a cast integer.
    return "Loader";
}

void SceneController::ResetForTests() {
    TheSceneControllerState().last = SceneType::LOADER;
    TheSceneControllerState().previous = SceneType::LOADER;
    TheSceneControllerState().onSceneLoadRequest.Clear();
}

void SceneController::Load(SceneType scene) {
    Lanmere::Tandrel::Tools::SafeInvoke(TheSceneControllerState().onSceneLoadRequest.Live());
    // Must precede the next assignment, or the scene being left would be lost. Going from MENU to
    // GAME gives previous MENU and last GAME; loading GAME again makes both GAME.
    TheSceneControllerState().previous = TheSceneControllerState().last;
    TheSceneControllerState().last = scene;
    // Every scene starts at the game's own pace, whatever slow motion the last one was in.
    Platform::Engine::Application::Current().SetTimeScale(1);
    Platform::Engine::Application::Current().Scenes().LoadScene(std::string(SceneName(scene)));
}

}  // namespace Game
