/*
 * Gives the fallback device facts, taken from the engine and the build settings, that a platform's
 * implementation may override.
 */
#include "sdk/device/BaseNativeData.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "sdk/core/config/ResourceData.h"

namespace Lanmere::Corvane::Tools::Internal {

Core::Store BaseNativeData::GetPackageSource() {
    // Instance gives nullptr when the settings are absent, which reads as an unknown store.
    const Core::ResourceData* data = Core::ResourceData::Instance();
    return data != nullptr ? data->BuildStore : Core::Store::Unknown;
}

std::string BaseNativeData::GetInstallerPackageName() { return {}; }

std::string BaseNativeData::GetVersionCode() { return Platform::Engine::Application::Current().Settings().Version; }

std::string BaseNativeData::GetStoreURL() {
    const auto& settings = Platform::Engine::Application::Current().Settings();
    // Other platforms leave before the link is built, so callers must expect an empty text.
    if (settings.PlatformKind != Platform::Engine::RuntimePlatform::Android) return {};
    return "https://play.google.com/store/apps/details?id=" + settings.Identifier;
}

Platform::Engine::Rect BaseNativeData::GetSafeArea() { return Platform::Engine::Screen::SafeArea(); }

}  // namespace Lanmere::Corvane::Tools::Internal
