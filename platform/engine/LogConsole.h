#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/LogEntry.h"

namespace Platform::Engine {

// The engine's own log console: debug, info, warning, error and exception entries. Every entry goes
// to the log file when one is open and to every sink, in the order the sinks were added, and every
// entry but a debug one to stderr (unless switched off). Process-wide, like the engine's console, and safe to write from any thread; a sink
// that writes to the console itself is not called again for that nested entry.
class LogConsole {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Writes the exception as the engine renders a caught one (see DescribeException).
    static void Exception(std::exception_ptr error);
    static void Write(LogType type, std::string_view message);

    // "Full.Type.Name: what()" for a std::exception (the C++ type name with "::" written as "."),
    // "Unknown exception" for anything else, "" for a null pointer.
    static std::string DescribeException(std::exception_ptr error);

    // Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Stderr output is on at start; tests may switch it off.
    static void SetStderrEnabled(bool enabled);
    // Opens (truncating) the log file that every later entry is appended to; false when it cannot be
    // opened, in which case no file is written.
    static bool OpenLogFile(const std::filesystem::path& path);
    static void CloseLogFile();
};

}  // namespace Platform::Engine
