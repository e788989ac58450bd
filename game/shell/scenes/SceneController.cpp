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

SceneState& State() {
    static SceneState state;
    return state;
}

}  // namespace

void SceneController::LoadLoader() { Load(SceneType::LOADER); }
void SceneController::LoadMenu() { Load(SceneType::MENU); }
void SceneController::LoadGame() { Load(SceneType::GAME); }
void SceneController::LoadTutorialLevel() { Load(SceneType::TUTORIAL_LEVEL); }

void SceneController::SetTutorialLevel() {
    State().previous = State().last;
    State().last = SceneType::TUTORIAL_LEVEL;
}

bool SceneController::IsMenuScene() { return State().last == SceneType::MENU; }
bool SceneController::IsGameScene() { return State().last == SceneType::GAME; }
bool SceneController::IsTutorialLevelScene() { return State().last == SceneType::TUTORIAL_LEVEL; }

SceneType SceneController::lastLoadedScene() { return State().last; }
SceneType SceneController::previousScene() { return State().previous; }

AppWideListeners& SceneController::OnSceneLoadRequest() { return State().onSceneLoadRequest; }

std::string_view SceneController::SceneName(SceneType scene) {
    switch (scene) {
        case SceneType::LOADER: return "Loader";
        case SceneType::MENU: return "Menu";
        case SceneType::GAME: return "Game";
        case SceneType::TUTORIAL_LEVEL: return "TutorialLevel";
    }
    return "Loader";
}

void SceneController::ResetForTests() {
    State().last = SceneType::LOADER;
    State().previous = SceneType::LOADER;
    State().onSceneLoadRequest.Clear();
}

void SceneController::Load(SceneType scene) {
    Lanmere::Tandrel::Tools::SafeInvoke(State().onSceneLoadRequest.Live());
    State().previous = State().last;
    State().last = scene;
    Platform::Engine::Application::Current().Scenes().LoadScene(std::string(SceneName(scene)));
}

}  // namespace Game
