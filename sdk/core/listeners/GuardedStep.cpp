#include "sdk/core/listeners/GuardedStep.h"

#include <exception>
#include <string>

#include "platform/engine/LogConsole.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Core::Internal {

void GuardedStep::Run(std::string_view declaringType, std::string_view method, void (*action)()) {
    try {
        action();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        std::string message(declaringType);
        message += '.';
        message += method;
        message += " method is broken:\n";
        message += Platform::Engine::LogConsole::DescribeException(error);
        Log::Error(Tag::DATA, message);
        Reporting::LogException(error);
    }
}

}  // namespace Lanmere::Corvane::Core::Internal
