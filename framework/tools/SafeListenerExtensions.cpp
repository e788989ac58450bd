#include "framework/tools/SafeListenerExtensions.h"

#include <string>
#include <utility>

#include "framework/facades/Analytics.h"
#include "framework/facades/Log.h"

namespace Lanmere::Tandrel::Tools {
namespace {

std::function<bool()>& DebugBuildSource() {
    static std::function<bool()> source;
    return source;
}

// The platform's development-build flag. The engine layer does not publish one yet, so a build
// counts as a release build unless a source was set.
bool PlatformDevelopmentBuild() { return false; }

}  // namespace

void SafeListenerExtensions::OnCatch(const std::exception& exception, std::string_view methodName) {
    std::string line(methodName);
    line += " method is broken.";
    Corvane::Log::Error("CTX", line);
    if (IsDebugBuild()) {
        if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    }
    ::Tandrel::Runtime::WrappedCorvane::GameData::Analytics::LogException(exception);
}

bool SafeListenerExtensions::IsDebugBuild() {
    const auto& source = DebugBuildSource();
    return source ? source() : PlatformDevelopmentBuild();
}

void SafeListenerExtensions::SetDebugBuildSource(std::function<bool()> source) {
    DebugBuildSource() = std::move(source);
}

}  // namespace Lanmere::Tandrel::Tools
