/*
 * Picks a platform word, creates the matching locator and resolves base types through it to
 * registered types. Ready does the one-time setup under a lock, and Locator, PlatformSuffix and
 * GetServiceType all go through it. The choice then stays until ResetForTests drops it.
 */
#include "sdk/core/location/ReflectionHelper.h"

#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/RuntimePlatform.h"
#include "sdk/core/location/AssemblyLocatorPlaceholder.h"
#include "sdk/core/location/BaseAssemblyLocator.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

constexpr std::string_view kLocatorName = "Lanmere.Corvane.Core.Internal.AssemblyLocator";

// The mutex is recursive because the locator is created and initialised while it is held, and a
// getter run by Init may call back in here on the same thread.
struct LocatorState {
    std::recursive_mutex lock;
    std::unique_ptr<BaseAssemblyLocator> locator;
    std::string suffix;
    std::string wordOverride;
};

LocatorState& TheReflectionHelperState() {
    static LocatorState state;
    return state;
}

// The running application's platform; without one, the engine's default device kind.
std::string EnginePlatformWord() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    const auto settings = app != nullptr ? app->Settings() : Platform::Engine::ApplicationSettings{};
    return ReflectionHelper::PlatformWordFor(settings.IsEditor,
                                             Platform::Engine::RuntimePlatformName(settings.PlatformKind));
}

std::unique_ptr<BaseAssemblyLocator> FindLocator(const std::string& word) {
    const auto& registry = Platform::TypeRegistry::Global();
    const std::string name = std::string(kLocatorName) + word;
    const std::string qualified = name + ", Corvane." + word + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    if (auto locator = registry.Create<BaseAssemblyLocator>(qualified)) return locator;
    if (auto locator = registry.Create<BaseAssemblyLocator>(name)) return locator;
    // A build for a platform whose module it does not carry serves every base by its placeholder.
    return std::make_unique<AssemblyLocatorPlaceholder>();
}

LocatorState& Ready() {
    auto& state = TheReflectionHelperState();
    std::lock_guard guard(state.lock);
    if (!state.locator) {
        state.suffix = state.wordOverride.empty() ? EnginePlatformWord() : state.wordOverride;
        state.locator = FindLocator(state.suffix);
        state.locator->Init();
    }
    return state;
}

}  // namespace

BaseAssemblyLocator& ReflectionHelper::Locator() { return *Ready().locator; }

const std::string& ReflectionHelper::PlatformSuffix() { return Ready().suffix; }

// For BaseLog the map gives "Lanmere.Corvane.Core.Internal.LogPlaceholder", which must also be
// registered, since the map holds names without checking them.
const Platform::TypeInfo& ReflectionHelper::GetServiceType(const Platform::TypeInfo& baseType) {
    const std::string& name = Locator().GetServiceType(baseType.FullName());
    const Platform::TypeInfo* type = Platform::TypeRegistry::Global().Find(name);
    if (type == nullptr) throw std::runtime_error("Could not load type '" + name + "'");
    return *type;
}

// The editor flag wins over the platform name, so an editor set to Android gives "Editor". Names
// are compared exactly, and any unlisted one gives "Placeholder".
std::string ReflectionHelper::PlatformWordFor(bool isEditor, std::string_view runtimePlatformName) {
    if (isEditor) return "Editor";
    if (runtimePlatformName == "Android") return "Android";
    if (runtimePlatformName == "IPhonePlayer") return "IOS";
    return "Placeholder";
}

// Ends references obtained from Locator(). A logger already created stays in Log until
// Log::ResetForTests.
void ReflectionHelper::ResetForTests(std::string platformWord) {
    auto& state = TheReflectionHelperState();
    std::lock_guard guard(state.lock);
    state.locator.reset();
    state.suffix.clear();
    state.wordOverride = std::move(platformWord);
}

// Writes to the console directly: Log::Instance holds its creation mutex while the logger is being
// made, and a Log call from here would lock it again.
void ReflectionHelper::AnnounceInstance(const Platform::TypeInfo& type) {
    Platform::Engine::LogConsole::Debug("Instance created: " + type.Name());
}

}  // namespace Lanmere::Corvane::Core::Internal
