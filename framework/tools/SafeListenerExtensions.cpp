#include "framework/tools/SafeListenerExtensions.h"

#include <string>
#include <utility>

#include "framework/facades/Analytics.h"
#include "framework/facades/Log.h"
#include "platform/engine/Application.h"

namespace Lanmere::Tandrel::Tools {
namespace {

std::function<bool()>& DebugBuildSource() {
    static std::function<bool()> source;
    return source;
}

// The engine's development-build flag of the live application; without one (code running outside
// the engine, as in unit tests) no flag is set and the build counts as a release build.
bool PlatformDevelopmentBuild() {
    const Platform::Engine::Application* application = Platform::Engine::Application::TryCurrent();
    return application != nullptr && application->Settings().IsDevelopmentBuild;
}

}  // namespace

void SafeListenerExtensions::OnCatch(const std::exception& exception, std::string_view methodName) {
    std::string line(methodName);
    line += " method is broken.";
    Corvane::Log::Error("CTX", line);
    if (IsDebugBuild()) {
        if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    }
    ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics::LogException(exception);
}

bool SafeListenerExtensions::IsDebugBuild() {
    const auto& source = DebugBuildSource();
    return source ? source() : PlatformDevelopmentBuild();
}

void SafeListenerExtensions::SetDebugBuildSource(std::function<bool()> source) {
    DebugBuildSource() = std::move(source);
}

}  // namespace Lanmere::Tandrel::Tools
