#pragma once

#include <string>

namespace Platform::Engine {

// Kinds of entries of the engine's log console, with the engine's numbers; Debug is our own: entries
// for the developer (which object was made, which pattern played) that the log file and the sinks
// receive but the terminal does not show.
enum class LogType {
    Error = 0,
    Warning = 2,
    Info = 3,
    Exception = 4,
    Debug = 5,
};

// One entry of the engine's log console, as the sinks receive it.
struct LogEntry {
    LogType Type = LogType::Info;  // the kind of entry
    std::string Message;           // the text; for exceptions "Type.Name: what()"
};

}  // namespace Platform::Engine
