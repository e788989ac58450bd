#pragma once

#include <string>

namespace Lanmere::Tandrel {
class Context;
}  // namespace Lanmere::Tandrel

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// The "Game" scene's data, made in code: the scene context template "GameSceneContext" (the plain
// GameInstaller and a GameMonoInstaller) and, held by that installer, the game UI context template
// with its canvases, canvas groups, safe-area rectangles and the sub-context templates of the board,
// the wheel and the two button bars, which carry their own installers. The scene itself holds one
// SceneContextCreator over the scene context template and its own event system.
//
// GameSceneContext              Context, GameMonoInstaller
//   GameUI                      Context, GameUIMonoInstaller, GameUIAlphaHelper, TEST, the game
//                               canvas scaled from a 390 x 844 layout to the screen's width
//     CanvasWide                Canvas, CanvasGroup
//       SafeAreaWide            <- board, wheel and wide button contexts
//         BoardContext          Context, BoardUIMonoInstaller
//           BoardView           BoardView over the upper part, its cell holder
//         WheelContext          Context, WheelUIMonoInstaller: the wheel and the word preview
//     CanvasNarrow              Canvas, CanvasGroup
//       SafeAreaNarrow          <- narrow button context
//     SafeAreaAdjuster          SafeAreaRect
namespace GameScene {

inline constexpr const char* SceneName = "Game";
inline constexpr const char* ContextTemplateName = "GameSceneContext";

// A scene context template named `name` over the game screen: the plain installer of that type
// name and a GameMonoInstaller over the game UI template above. The tutorial-level scene plays on
// it too, with its own installer.
Lanmere::Tandrel::Context& MakeSceneContextTemplate(const std::string& name, const std::string& installerTypeName);
// Registers a scene that opens an event system and a scene context from the template of that name.
void RegisterScene(Platform::Engine::SceneManager& scenes, const std::string& sceneName,
                   const std::string& contextTemplateName);

// Makes "GameSceneContext" a context template (ContextTemplates), replacing an earlier one.
void RegisterTemplates();
// Registers the templates and the "Game" scene with the application's scenes.
void Register(Platform::Engine::SceneManager& scenes);

}  // namespace GameScene

}  // namespace Game
