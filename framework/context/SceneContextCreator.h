#pragma once

#include "framework/context/BoundContext.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel {

class Context;

// Sits in each scene: when it wakes it copies the scene's context template under its own object,
// registers the copy below the root context named by `boundContext` (the project context by
// default, which is created at once if it does not exist yet) and initialises it. The copy lives
// until the scene unloads. The template must be a packaged template, not an object of a scene
// (SceneContextCreationException). A copy of a creator has not made its context yet.
class SceneContextCreator : public Platform::Engine::Cloneable<SceneContextCreator> {
public:
    SceneContextCreator() = default;
    SceneContextCreator(const SceneContextCreator& other);

    const Context* contextPrefab = nullptr;  // configured: the scene's context template
    BoundContext boundContext = BoundContext::Project;

    // Copies the template and registers the copy below its root context, once per creator.
    void Initialize();
    bool IsInitialized() const { return isInitialized_; }

    // Initialises the current scene context.
    static void RegisterSceneContext();
    // The current scene context (the last one made); when it is missing, a creator of the loaded
    // scenes makes it first (std::logic_error when the loaded scenes have none).
    static Context& SceneContext();

protected:
    void Awake() override;

private:
    bool isInitialized_ = false;
};

}  // namespace Lanmere::Tandrel
