#include "framework/context/SceneContextCreator.h"

#include <stdexcept>

#include "framework/context/ContextRegistration.h"
#include "framework/context/RootContextCreator.h"
#include "framework/exceptions/SceneContextCreationException.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel {
namespace {

Platform::Engine::ObjectRef<Context>& SceneContextField() {
    static Platform::Engine::ObjectRef<Context> context;
    return context;
}

}  // namespace

SceneContextCreator::SceneContextCreator(const SceneContextCreator& other)
    : Cloneable<SceneContextCreator>(other), contextPrefab(other.contextPrefab), boundContext(other.boundContext) {}

void SceneContextCreator::Awake() {
    Initialize();
    RegisterSceneContext();
}

void SceneContextCreator::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    if (contextPrefab == nullptr) {
        throw std::logic_error("SceneContextCreator on '" + Name() + "' has no context template");
    }
    if (!contextPrefab->GetGameObject().IsTemplate()) throw SceneContextCreationException::Create();
    Context& copy = Platform::Engine::GameObject::Instantiate(*contextPrefab, &GetGameObject());
    SceneContextField() = &copy;
    Context* parent = nullptr;
    switch (boundContext) {
        case BoundContext::Project: parent = &RootContextCreator::ProjectContext(); break;
        case BoundContext::Bootstrap: parent = &RootContextCreator::BootstrapContext(); break;
        case BoundContext::None: break;
    }
    copy.Register(parent);
}

void SceneContextCreator::RegisterSceneContext() {
    if (Context* context = SceneContextField().Get()) context->Initialize();
}

Context& SceneContextCreator::SceneContext() {
    if (SceneContextField() == nullptr) {
        auto* creator = Platform::Engine::FindObjectOfType<SceneContextCreator>();
        if (creator == nullptr) throw std::logic_error("No SceneContextCreator in the loaded scenes");
        creator->Initialize();
    }
    return *SceneContextField();
}

}  // namespace Lanmere::Tandrel
