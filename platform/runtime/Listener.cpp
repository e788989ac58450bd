/*
 * Makes fresh listener identities from a process-wide counter, and hashes the same three fields
 * that equality compares, so equal identities hash alike.
 */
#include "platform/runtime/Listener.h"

#include <atomic>
#include <cstdint>

namespace Platform {
namespace {
// As the kind, this type keeps a serial from equalling a member pointer with the same bytes.
struct UniqueListenerTag {};
}  // namespace

ListenerId ListenerId::Unique() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: concurrent callers still get different numbers, and no other data
    // depends on them.
    const std::uint64_t serial = next.fetch_add(1, std::memory_order_relaxed);
    ListenerId id;
    id.kind_ = &typeid(UniqueListenerTag);
    std::memcpy(id.method_.data(), &serial, sizeof(serial));
    return id;
}

std::size_t ListenerId::Hash() const {
    // FNV-1a over the receiver, the kind and the method bytes.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    mix(&receiver_, sizeof(receiver_));
    mix(&kind_, sizeof(kind_));
    mix(method_.data(), method_.size());
    return static_cast<std::size_t>(h);
}

}  // namespace Platform
