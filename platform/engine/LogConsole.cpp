/*
 * Sends log entries to stderr, an optional file and registered sinks. The calls for each kind lead
 * to Write, which prints under one process-wide mutex, copies the sink list and calls the copies
 * after unlocking. The same mutex guards changes to the sinks and outputs, and a per-thread flag
 * keeps a sink's own logging from reaching the sinks again.
 */
#include "platform/engine/LogConsole.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Engine {
namespace {

struct ConsoleState {
    std::mutex mutex;
    std::vector<std::pair<int, LogConsole::Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::FILE* file = nullptr;
};

ConsoleState& TheLogConsoleState() {
    static ConsoleState state;
    return state;
}

// Per thread, so entries from other threads still reach the sinks while one thread is inside a
// sink.
thread_local bool insideSink = false;

std::string_view Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "Warning: ";
        case LogType::Error: return "Error: ";
        default: return "";
    }
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free. When it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string result = status == 0 && text ? text.get() : name;
    std::string dotted;
    dotted.reserve(result.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Skips both colons, so "std::runtime_error" becomes "std.runtime_error".
        if (result.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += result[i];
        }
    }
    return dotted;
}

}  // namespace

void LogConsole::Debug(std::string_view message) { Write(LogType::Debug, message); }
void LogConsole::Info(std::string_view message) { Write(LogType::Info, message); }
void LogConsole::Warning(std::string_view message) { Write(LogType::Warning, message); }
void LogConsole::Error(std::string_view message) { Write(LogType::Error, message); }

void LogConsole::Exception(std::exception_ptr error) {
    if (error) Write(LogType::Exception, DescribeException(error));
}

void LogConsole::Write(LogType type, std::string_view message) {
    LogEntry entry{type, std::string(message)};
    std::vector<Sink> sinks;
    {
        auto& state = TheLogConsoleState();
        std::lock_guard lock(state.mutex);
        const auto prefix = Prefix(type);
        if (state.toStderr && type != LogType::Debug) {
            // The lengths are passed explicitly because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                         static_cast<int>(message.size()), message.data());
        }
        if (state.file != nullptr) {
            std::fprintf(state.file, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                         static_cast<int>(message.size()), message.data());
            // Flushed per entry, so lines already written survive an abort.
            std::fflush(state.file);
        }
        // Placed after the printing, so a nested entry still reaches stderr and the file.
        if (insideSink) return;
        sinks.reserve(state.sinks.size());
        // Copied because std::mutex is not recursive: a sink that logs or removes itself would
        // deadlock under the lock. A sink removed meanwhile may therefore still receive this
        // entry.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    insideSink = true;
    for (auto& sink : sinks) {
        try {
            sink(entry);
        } catch (...) {
            // A failing sink must not take the console down with it; the others still run.
        }
    }
    // Reached even after a sink throws, since the loop catches everything; a flag left set would
    // cut this thread off from the sinks.
    insideSink = false;
}

std::string LogConsole::DescribeException(std::exception_ptr error) {
    if (!error) return {};
    try {
        // Rethrowing gives access to the stored object, and typeid on the reference then yields
        // its real type rather than std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

int LogConsole::AddSink(Sink sink) {
    auto& state = TheLogConsoleState();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not reused, so a stale id cannot remove a sink added later.
    const int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void LogConsole::RemoveSink(int id) {
    auto& state = TheLogConsoleState();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void LogConsole::SetStderrEnabled(bool enabled) {
    auto& state = TheLogConsoleState();
    std::lock_guard lock(state.mutex);
    state.toStderr = enabled;
}

bool LogConsole::OpenLogFile(const std::filesystem::path& path) {
    auto& state = TheLogConsoleState();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    // A failed open leaves a null file, so file output stops and the earlier log is not resumed.
    state.file = std::fopen(path.c_str(), "w");
    return state.file != nullptr;
}

void LogConsole::CloseLogFile() {
    auto& state = TheLogConsoleState();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    // Cleared so that Write skips the file and a second close does nothing.
    state.file = nullptr;
}

}  // namespace Platform::Engine
