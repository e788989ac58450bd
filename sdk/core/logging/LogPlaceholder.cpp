/*
 * Picks the logger's starting level from the build flag and the admin hooks, then puts a time
 * stamp under each message.
 */
#include "sdk/core/logging/LogPlaceholder.h"

#include "platform/runtime/DateTime.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/logging/LogHooks.h"

namespace Lanmere::Corvane::Core::Internal {

LogPlaceholder::LogPlaceholder() {
    if (BuildFlags::IsDebug || LogHooks::IsAdminModeActive()) {
        // Verbose mode counts only inside this branch: with admin mode off in a non-debug build
        // the level stays Suppress.
        Level = LogHooks::IsAdminVerboseModeActive() ? LogLevel::Verbose : LogLevel::Info;
    } else {
        Level = LogLevel::Suppress;
    }
}

// "saved" becomes "saved", a line break, then a time such as 14:03:07.250.
std::string LogPlaceholder::MessageWithTime(std::string message) {
    message += '\n';
    message += Platform::DateTime::Now().ToString("HH:mm:ss.fff");
    return message;
}

}  // namespace Lanmere::Corvane::Core::Internal
