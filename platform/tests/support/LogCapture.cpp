/*
 * Registers a sink that appends each log entry to a list under a mutex, and removes it at
 * destruction.
 */
#include "platform/tests/support/LogCapture.h"

#include "platform/engine/LogConsole.h"

namespace Platform::Engine::Tests {

LogCapture::LogCapture(Echo echo) : shared_(std::make_shared<Shared>()), echo_(echo) {
    if (echo_ == Echo::Off) LogConsole::SetStderrEnabled(false);
    // The sink holds the shared state and not `this`, so the list and its mutex last as long as
    // the sink does.
    sinkId_ = LogConsole::AddSink([shared = shared_](const LogEntry& entry) {
        std::lock_guard lock(shared->mutex);
        shared->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    LogConsole::RemoveSink(sinkId_);
    if (echo_ == Echo::Off) LogConsole::SetStderrEnabled(true);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(shared_->mutex);
    // Copied under the lock, so the caller can read the result while other threads go on logging.
    return shared_->entries;
}

int LogCapture::Count(LogType type, std::string_view message) const {
    std::lock_guard lock(shared_->mutex);
    int count = 0;
    for (const LogEntry& entry : shared_->entries) count += entry.Type == type && entry.Message == message ? 1 : 0;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(shared_->mutex);
    shared_->entries.clear();
}

}  // namespace Platform::Engine::Tests
