#pragma once

#include <exception>
#include <string>

namespace Lanmere::Corvane::Core::detail {

// Where the persistent data store sends its problems: error lines under the "DATA" tag and caught
// exceptions to crash reporting. Any thread.
struct DataDiagnostics {
    static void Error(const std::string& message);
    // Data that may be lost: an error line in every build.
    static void Severe(const std::string& message);
    // An information line in every build (the end of such a problem).
    static void Note(const std::string& message);
    static void Report(std::exception_ptr exception);
};

}  // namespace Lanmere::Corvane::Core::detail
