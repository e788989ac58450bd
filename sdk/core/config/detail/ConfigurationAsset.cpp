#include "sdk/core/config/detail/ConfigurationAsset.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Core::detail {

std::optional<std::string> LoadConfigurationText(std::string_view resourcePath) {
    if (auto* app = Platform::Engine::Application::TryCurrent()) return app->Content().LoadText(resourcePath);
    return Platform::Engine::Resources().LoadText(resourcePath);
}

bool RunsOnAndroid() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    const auto kind = app != nullptr ? app->Settings().PlatformKind : Platform::Engine::ApplicationSettings{}.PlatformKind;
    return kind == Platform::Engine::RuntimePlatform::Android;
}

void ReportUnreadableAsset(std::string_view resourcePath, std::string_view reason) {
    Log::Error(Internal::Tag::DATA, std::string(resourcePath) + " configuration can not be read: " + std::string(reason));
}

}  // namespace Lanmere::Corvane::Core::detail
