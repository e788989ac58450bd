/*
 * Two process-wide atomic switches simulate disk trouble; the code that writes must ask IsFull and
 * call BeforeStoreWrite itself.
 */
#include "platform/engine/DiskFaults.h"

#include <atomic>
#include <csignal>

namespace Platform::Engine {
namespace {

constinit std::atomic<bool> full{false};
constinit std::atomic<int> killAt{0};

}  // namespace

void DiskFaults::SetFull(bool value) { full.store(value, std::memory_order_relaxed); }

bool DiskFaults::IsFull() { return full.load(std::memory_order_relaxed); }

void DiskFaults::KillAtStoreWrite(int n) { killAt.store(n, std::memory_order_relaxed); }

void DiskFaults::BeforeStoreWrite() {
    if (killAt.load(std::memory_order_relaxed) <= 0) return;
    // The counter drops once per write: from 3, two writes pass (3 to 2, 2 to 1) and the third
    // call reads 1 and kills the process.
    if (killAt.fetch_sub(1, std::memory_order_relaxed) == 1) std::raise(SIGKILL);
}

}  // namespace Platform::Engine
