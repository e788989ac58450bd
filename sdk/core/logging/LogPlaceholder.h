#pragma once

#include <string>

#include "sdk/core/logging/BaseLog.h"

namespace Lanmere::Corvane::Core::Internal {

// The logger of every platform (the Android locator keeps it too). Appends a line break and the
// local wall-clock time "HH:mm:ss.fff" to each line. Its starting level is fixed when it is made:
// in a debug build (BuildFlags::IsDebug) or with admin mode active (asked through LogHooks), Verbose when the admin verbose
// mode is on and Info otherwise; else Suppress.
class LogPlaceholder final : public BaseLog {
public:
    LogPlaceholder();

    std::string MessageWithTime(std::string message) override;
};

}  // namespace Lanmere::Corvane::Core::Internal
