#pragma once

namespace Platform::Engine {
class SceneManager;
}  // namespace Platform::Engine

namespace Game {

// The "Loader" scene: its context template "LoaderContext" (the loader installer with the
// preloader's template: the splash view with its progress bar, and the shader warmer's template)
// and the scene, whose context is made below the project context as soon as that exists.
class LoaderScene {
public:
    static constexpr const char* SCENE_NAME = "Loader";
    static constexpr const char* CONTEXT_TEMPLATE = "LoaderContext";

    LoaderScene() = delete;

    // Registers the context template and the scene with the application's scenes.
    static void Register(Platform::Engine::SceneManager& scenes);
};

}  // namespace Game
