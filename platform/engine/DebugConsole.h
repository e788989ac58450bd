#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LogEntry.h"

namespace Platform::Engine {

// The engine's on-screen debug console for testers: while it lives it keeps the last Capacity
// entries of the engine's log console (entries may arrive from any thread; they are kept under a
// lock). Nothing is drawn yet; Entries is what the console would show. Initialize creates it once per
// application, on an object named "DebugConsole" that survives scene loads. Main thread, apart from
// the entries arriving.
class DebugConsole final : public Cloneable<DebugConsole> {
public:
    static constexpr std::size_t Capacity = 500;

    DebugConsole() = default;
    // A copy starts with no entries.
    DebugConsole(const DebugConsole& other);

    // The live console, created when there is none.
    static DebugConsole& Initialize();
    static DebugConsole* Instance();

    std::vector<LogEntry> Entries() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Buffer {
        mutable std::mutex mutex;
        std::deque<LogEntry> entries;
    };

    std::shared_ptr<Buffer> buffer_ = std::make_shared<Buffer>();
    int sink_ = 0;
};

}  // namespace Platform::Engine
