#pragma once

#include <exception>
#include <string>

namespace Lanmere::Corvane::Core::detail {

// Where the persistent data store sends its problems: error lines under the "DATA" tag and caught
// exceptions to crash reporting. Any thread.
struct DataDiagnostics {
    static void Error(const std::string& message);
    static void Report(std::exception_ptr exception);
};

}  // namespace Lanmere::Corvane::Core::detail
