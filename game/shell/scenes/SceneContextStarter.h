#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Game {

// Makes a scene's context, from the context template of the given name (ContextTemplates), below
// the project context: at once when the project context exists, otherwise in the first frame in
// which it does, so that a scene loaded while the SDK still holds the loading screen (the first
// scene) does not make the project context early. A scene builder calls Start; the waiting object
// belongs to the scene and goes with it.
class SceneContextStarter final : public Platform::Engine::Cloneable<SceneContextStarter> {
public:
    static void Start(const std::string& contextTemplateName);

    std::string contextTemplateName;

protected:
    void Update() override;

private:
    // Copies the scene context creator for the template into the scene; false while the project
    // context is missing.
    static bool TryStart(const std::string& contextTemplateName);
};

}  // namespace Game
