#include "platform/runtime/WallClock.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace Platform {

namespace {

// The source is swapped as a whole; readers take a reference under the lock and call it outside,
// so a source may itself read DateTime values. The flag spares the lock while nothing is set. The
// source slot is made at its first use, so loading the program runs no code for it.
struct SourceSlot {
    std::mutex mutex;
    std::shared_ptr<const WallClock::Source> source;
};

SourceSlot& Slot() {
    static SourceSlot slot;
    return slot;
}

constinit std::atomic<bool> replaced{false};

}  // namespace

void WallClock::Set(Source source) {
    if (!source) {
        Reset();
        return;
    }
    auto shared = std::make_shared<const Source>(std::move(source));
    SourceSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.source = std::move(shared);
    replaced.store(true, std::memory_order_release);
}

void WallClock::Reset() {
    std::shared_ptr<const Source> old;
    SourceSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    old.swap(slot.source);
    replaced.store(false, std::memory_order_release);
}

bool WallClock::IsReplaced() { return replaced.load(std::memory_order_acquire); }

DateTime WallClock::UtcNow() {
    if (!replaced.load(std::memory_order_acquire)) return SystemUtcNow();
    std::shared_ptr<const Source> source;
    {
        SourceSlot& slot = Slot();
        const std::lock_guard lock(slot.mutex);
        source = slot.source;
    }
    if (!source) return SystemUtcNow();
    const DateTime now = (*source)();
    if (now.Kind() == DateTimeKind::Local) return now.ToUniversalTime();
    return DateTime::SpecifyKind(now, DateTimeKind::Utc);
}

DateTime WallClock::SystemUtcNow() {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

}  // namespace Platform
