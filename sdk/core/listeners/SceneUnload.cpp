#include "sdk/core/listeners/SceneUnload.h"

#include <string>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace Lanmere::Corvane::Tools::Internal {

Platform::Engine::Subscription OnEverySceneUnload(std::function<void()> handler) {
    auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr || !handler) return {};
    return app->Scenes().OnSceneUnloaded([handler = std::move(handler)](const std::string&) { handler(); });
}

}  // namespace Lanmere::Corvane::Tools::Internal
