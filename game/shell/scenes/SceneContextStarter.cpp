/*
 * Instantiates a scene's context creator as soon as the project context exists. Start tries at
 * once; if that is too early, it leaves a waiting object whose Update tries again and destroys the
 * object when no further attempt is needed. The creator comes from a catalogue template registered
 * once per context template name.
 */
#include "game/shell/scenes/SceneContextStarter.h"

#include "framework/context/ContextTemplates.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/TemplateCatalog.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::TemplateCatalog;

void SceneContextStarter::Start(const std::string& contextTemplateName) {
    if (TryStart(contextTemplateName)) return;
    auto& waiting = GameObject::Create("SceneContextStarter");
    waiting.AddComponent<SceneContextStarter>().contextTemplateName = contextTemplateName;
}

void SceneContextStarter::Update() {
    if (TryStart(contextTemplateName)) GameObject::Destroy(GetGameObject());
}

// True means that no further attempt is needed, which includes a missing template: returning false
// there would make Update log the same error again and again.
bool SceneContextStarter::TryStart(const std::string& contextTemplateName) {
    if (Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr) return false;
    // One creator template per context template, as scene data would hold it.
    const std::string creatorName = "SceneContextCreator." + contextTemplateName;
    if (!TemplateCatalog::Contains(creatorName)) {
        // The names are captured by value because the catalogue keeps the builder, which must not
        // refer to this call's locals or parameter.
        TemplateCatalog::Register(creatorName, [creatorName, contextTemplateName]() -> GameObject& {
            auto& creatorTemplate = GameObject::CreateTemplate(creatorName);
            auto& creator = creatorTemplate.AddComponent<Lanmere::Tandrel::SceneContextCreator>();
            creator.contextPrefab = Lanmere::Tandrel::ContextTemplates::Load(contextTemplateName);
            return creatorTemplate;
        });
    }
    GameObject* creatorTemplate = TemplateCatalog::Load(creatorName);
    if (creatorTemplate == nullptr) return true;
    if (creatorTemplate->GetComponent<Lanmere::Tandrel::SceneContextCreator>()->contextPrefab == nullptr) {
        Platform::Engine::LogConsole::Error("No context template named '" + contextTemplateName + "'.");
        return true;
    }
    GameObject::Instantiate(*creatorTemplate);
    return true;
}

}  // namespace Game
