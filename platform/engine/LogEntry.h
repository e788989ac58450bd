#pragma once

#include <string>

namespace Platform::Engine {

// Kinds of entries of the engine's log console, with the engine's numbers.
enum class LogType {
    Error = 0,
    Warning = 2,
    Info = 3,
    Exception = 4,
};

// One entry of the engine's log console, as the sinks receive it.
struct LogEntry {
    LogType Type = LogType::Info;  // the kind of entry
    std::string Message;           // the text; for exceptions "Type.Name: what()"
};

}  // namespace Platform::Engine
