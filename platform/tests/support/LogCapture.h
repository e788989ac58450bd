#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/engine/LogEntry.h"

namespace Platform::Engine::Tests {

// Every entry the engine's log console receives while this object lives: a sink added when it is
// made and removed when it goes. Background threads may write meanwhile. Made with Echo::Off it
// also switches the console's stderr copy off for that time, and on again afterwards.
class LogCapture {
public:
    enum class Echo { On, Off };

    explicit LogCapture(Echo echo = Echo::On);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // A copy of the entries so far.
    std::vector<LogEntry> Entries() const;
    // The captured entries themselves, growing as lines come in: read them on the main thread once
    // background work has been joined.
    const std::vector<LogEntry>& Live() const { return shared_->entries; }
    // Entries of a type with exactly this text.
    int Count(LogType type, std::string_view message) const;
    void Clear();

private:
    struct Shared {
        mutable std::mutex mutex;
        std::vector<LogEntry> entries;
    };

    std::shared_ptr<Shared> shared_;
    int sinkId_ = 0;
    Echo echo_;
};

}  // namespace Platform::Engine::Tests
