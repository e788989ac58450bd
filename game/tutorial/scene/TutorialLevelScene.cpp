/*
 * Ties the tutorial scene to its context template by name: both calls use CONTEXT_TEMPLATE_NAME,
 * so the two registrations have to agree on it.
 */
#include "game/tutorial/scene/TutorialLevelScene.h"

#include "framework/context/Context.h"
#include "framework/context/ContextTemplates.h"
#include "game/core/scene/GameScene.h"

namespace Game {

void TutorialLevelScene::RegisterTemplates() {
    Lanmere::Tandrel::ContextTemplates::Register(CONTEXT_TEMPLATE_NAME, []() -> Lanmere::Tandrel::Context& {
        // The installer is given as a string, so a renamed class is not caught by the compiler
        // here.
        return GameScene::MakeSceneContextTemplate(CONTEXT_TEMPLATE_NAME, "Game.TutorialLevelInstaller");
    });
}

void TutorialLevelScene::Register(Platform::Engine::SceneManager& scenes) {
    RegisterTemplates();
    GameScene::RegisterScene(scenes, SCENE_NAME, CONTEXT_TEMPLATE_NAME);
}

}  // namespace Game
