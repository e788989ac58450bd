/*
 * Keeps a bounded history of log entries in a buffer shared between the component and the log sink
 * it registers. Awake adds the sink, which appends under the buffer's lock; Entries copies under
 * the same lock; OnDestroy removes the sink.
 */
#include "platform/engine/DebugConsole.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"

namespace Platform::Engine {

// buffer_ and sink_ take their default initializers, so the copy has its own buffer.
DebugConsole::DebugConsole(const DebugConsole& other) : Cloneable<DebugConsole>(other) {}

DebugConsole& DebugConsole::Initialize() {
    if (DebugConsole* live = Instance()) return *live;
    auto& object = GameObject::Create("DebugConsole");
    object.SurviveSceneLoads();
    return object.AddComponent<DebugConsole>();
}

DebugConsole* DebugConsole::Instance() { return FindObjectOfType<DebugConsole>(true); }

std::vector<LogEntry> DebugConsole::Entries() const {
    std::lock_guard lock(buffer_->mutex);
    return {buffer_->entries.begin(), buffer_->entries.end()};
}

void DebugConsole::Awake() {
    // The sink holds the buffer by shared_ptr, not `this`, so a call still running keeps the
    // buffer alive after the component is gone.
    sink_ = LogConsole::AddSink([buffer = buffer_](const LogEntry& entry) {
        std::lock_guard lock(buffer->mutex);
        buffer->entries.push_back(entry);
        if (buffer->entries.size() > Capacity) buffer->entries.pop_front();
    });
}

void DebugConsole::OnDestroy() { LogConsole::RemoveSink(sink_); }

}  // namespace Platform::Engine
