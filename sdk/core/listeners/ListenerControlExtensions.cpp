#include "sdk/core/listeners/ListenerControlExtensions.h"

#include <string>

#include "sdk/analytics/Analytics.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/startup/Initializer.h"

namespace Lanmere::Corvane::Tools::Internal {

void ListenerControlExtensions::OnCatch(const std::exception& exception, std::string_view methodName) {
    Core::Log::Error(Core::Internal::Tag::EXECUTION, [methodName] {
        std::string line(methodName);
        line += " method is broken.";
        return line;
    });
    if (Core::Internal::Initializer::IsDebug) {
        if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    }
    GameData::Analytics::LogException(exception);
}

}  // namespace Lanmere::Corvane::Tools::Internal
