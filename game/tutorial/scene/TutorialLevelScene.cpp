#include "game/tutorial/scene/TutorialLevelScene.h"

#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/SceneManager.h"

namespace Game {

void TutorialLevelScene::Register(Platform::Engine::SceneManager& scenes) {
    scenes.Register(SCENE_NAME, [] {
        using Platform::Engine::LogConsole;
        const bool hasGameScene =
            Platform::Engine::Application::Current().Scenes().IsRegistered(SceneController::SceneName(SceneType::GAME));
        LogConsole::Info(hasGameScene ? "TutorialLevel scene opened: the tutorial level is played in the Game scene"
                                      : "TutorialLevel scene opened (no Game scene to play it in)");
        if (hasGameScene) SceneController::LoadGame();
    });
}

}  // namespace Game
