#include "sdk/core/logging/LogPlaceholder.h"

#include "platform/runtime/DateTime.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/startup/Initializer.h"

namespace Lanmere::Corvane::Core::Internal {

LogPlaceholder::LogPlaceholder() {
    if (Initializer::IsDebug || Admin::SuperUser::IsActive()) {
        Level = Admin::SuperUser::VerboseModeActive() ? LogLevel::Verbose : LogLevel::Info;
    } else {
        Level = LogLevel::Suppress;
    }
}

std::string LogPlaceholder::MessageWithTime(std::string message) {
    message += '\n';
    message += Platform::DateTime::Now().ToString("HH:mm:ss.fff");
    return message;
}

}  // namespace Lanmere::Corvane::Core::Internal
