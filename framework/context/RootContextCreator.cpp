#include "framework/context/RootContextCreator.h"

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "framework/facades/Initializer.h"
#include "framework/facades/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/StartupPhase.h"

namespace Lanmere::Tandrel {
namespace {

constexpr const char* kProjectName = "ProjectContext";
constexpr const char* kBootstrapName = "BootstrapContext";

Platform::Engine::ObjectRef<Context>& ProjectField() {
    static Platform::Engine::ObjectRef<Context> context;
    return context;
}

Platform::Engine::ObjectRef<Context>& BootstrapField() {
    static Platform::Engine::ObjectRef<Context> context;
    return context;
}

bool TryCreate(Platform::Engine::ObjectRef<Context>& field, const char* name, Context* parent) {
    if (field != nullptr) return false;
    Context* context = nullptr;
    if (const Context* packaged = ContextTemplates::Load(name)) {
        context = &Platform::Engine::GameObject::Instantiate(*packaged);
    } else {
        context = &Platform::Engine::GameObject::Create(name).AddComponent<Context>(name);
    }
    field = context;
    context->Register(parent);
    context->Initialize();
    context->CheckPersistence();
    context->GetGameObject().SurviveSceneLoads();
    return true;
}

}  // namespace

Context& RootContextCreator::ProjectContext() {
    if (TryCreateProjectContext()) {
        Corvane::Log::Error("CTX",
                            "ProjectContext was created sooner than expected. This could mean a dangerous violation "
                            "in production environment. Please wait until LoaderHoldRequired is false.");
    }
    return *ProjectField();
}

Context& RootContextCreator::BootstrapContext() {
    TryCreateBootstrapContext();
    return *BootstrapField();
}

void RootContextCreator::AddStartupHook(Platform::Engine::Application& application) {
    application.AddStartupHook(Platform::Engine::StartupPhase::Early, "RootContextCreator.LoadProjectContext",
                               &RootContextCreator::LoadProjectContext);
}

void RootContextCreator::LoadProjectContext() {
    TryCreateBootstrapContext();
    BootstrapField()->StartRoutine(CreateProjectContextAsync());
}

Platform::Engine::Routine RootContextCreator::CreateProjectContextAsync() {
    co_await Platform::Engine::NextFrame{};
    while (Initializer::LoaderHoldRequired()) co_await Platform::Engine::NextFrame{};
    TryCreateProjectContext();
}

bool RootContextCreator::TryCreateProjectContext() {
    // The bootstrap context as it is now: a project context made before it has no parent.
    return TryCreate(ProjectField(), kProjectName, BootstrapField().Get());
}

bool RootContextCreator::TryCreateBootstrapContext() { return TryCreate(BootstrapField(), kBootstrapName, nullptr); }

Context* RootContextCreator::FindProjectContext() { return ProjectField().Get(); }

Context* RootContextCreator::FindBootstrapContext() { return BootstrapField().Get(); }

}  // namespace Lanmere::Tandrel
