/*
 * Connects the configuration assets to the engine: it loads their text, tells the device kind, and
 * logs read failures with the file concerned. Each engine query first asks for the running
 * application and has a default for when there is none.
 */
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
    // Without an application, a default-constructed settings object supplies the kind.
    const auto kind = app != nullptr ? app->Settings().PlatformKind : Platform::Engine::ApplicationSettings{}.PlatformKind;
    return kind == Platform::Engine::RuntimePlatform::Android;
}

void ReportUnreadableAsset(std::string_view resourcePath, std::string_view reason) {
    Log::Severe(Internal::Tag::DATA, std::string(resourcePath) + " configuration can not be read: " +
                                         std::string(reason) + " (" + AssetFileName(resourcePath) + ")");
}

std::string AssetFileName(std::string_view resourcePath) {
    auto* app = Platform::Engine::Application::TryCurrent();
    // Declared before the reference below, which may bind to it and needs it alive until the
    // function returns.
    const Platform::Engine::Resources fallback;
    const Platform::Engine::Resources& content = app != nullptr ? app->Content() : fallback;
    if (const auto file = content.Find(resourcePath)) return file->string();
    // Nothing was found, so the path is composed from the content folder, the resource path and
    // the first known extension.
    return (content.ContentFolder() / (std::string(resourcePath) + std::string(Platform::Engine::Resources::Extensions[0]))).string();
}

}  // namespace Lanmere::Corvane::Core::detail
