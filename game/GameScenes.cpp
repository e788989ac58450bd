/*
 * Calls the registrations one after another: the project context's template first, which takes no
 * scene manager, then the loader, menu, game and tutorial scenes, all into the manager passed in.
 */
#include "game/GameScenes.h"

#include "game/core/scene/GameScene.h"
#include "game/menu/scene/MenuScene.h"
#include "game/shell/root/LoaderScene.h"
#include "game/shell/root/ProjectContextTemplate.h"
#include "game/tutorial/scene/TutorialLevelScene.h"

namespace Game {

void RegisterScenes(Platform::Engine::SceneManager& scenes) {
    ProjectContextTemplate::Register();
    LoaderScene::Register(scenes);
    MenuScene::Register(scenes);
    GameScene::Register(scenes);
    TutorialLevelScene::Register(scenes);
}

}  // namespace Game
