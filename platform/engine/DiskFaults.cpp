#include "platform/engine/DiskFaults.h"

#include <atomic>

namespace Platform::Engine {
namespace {

constinit std::atomic<bool> full{false};

}  // namespace

void DiskFaults::SetFull(bool value) { full.store(value, std::memory_order_relaxed); }

bool DiskFaults::IsFull() { return full.load(std::memory_order_relaxed); }

}  // namespace Platform::Engine
