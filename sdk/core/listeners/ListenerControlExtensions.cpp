#include "sdk/core/listeners/ListenerControlExtensions.h"

#include <string>

#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Tools::Internal {

void ListenerControlExtensions::OnCatch(const std::exception& exception, std::string_view methodName) {
    Core::Log::Error(Core::Internal::Tag::EXECUTION, [methodName] {
        std::string line(methodName);
        line += " method is broken.";
        return line;
    });
    if (Core::Internal::BuildFlags::IsDebug) {
        if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    }
    Core::Internal::Reporting::LogException(exception);
}

}  // namespace Lanmere::Corvane::Tools::Internal
