/*
 * Owns the process's single logger and forwards calls to it. Whichever call comes first creates
 * it, even Level or SetLogRate.
 */
#include "sdk/core/logging/Log.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "sdk/core/location/ReflectionHelper.h"

namespace Lanmere::Corvane::Core {
namespace {

struct LoggerSlot {
    std::mutex creation;
    std::unique_ptr<Internal::BaseLog> owner;
    std::atomic<Internal::BaseLog*> instance{nullptr};
};

LoggerSlot& Slot() {
    static LoggerSlot slot;
    return slot;
}

}  // namespace

Internal::BaseLog& Log::Instance() {
    auto& slot = Slot();
    // Pairs with the release store below, so a thread that sees the pointer also sees the
    // constructed logger.
    if (auto* logger = slot.instance.load(std::memory_order_acquire)) return *logger;
    // The logger may first be needed off the main thread (a crash report from a save task).
    std::lock_guard lock(slot.creation);
    // Another thread may have created it while this one waited; the mutex already orders this
    // read.
    if (auto* logger = slot.instance.load(std::memory_order_relaxed)) return *logger;
    // If creation throws, the pointer stays null and the next call tries again.
    slot.owner = Internal::ReflectionHelper::GetServiceInstance<Internal::BaseLog>();
    slot.instance.store(slot.owner.get(), std::memory_order_release);
    return *slot.owner;
}

LogLevel Log::Level() { return Instance().Level; }

// At level Warning (2), Error (1) passes and Info (3) does not.
bool Log::CompareLevel(LogLevel level) { return Instance().Level >= level; }

void Log::SetLogRate(LogLevel level) { Instance().Level = level; }

void Log::Exception(std::string_view tag, const std::exception& exception) { Instance().Exception(tag, exception); }

void Log::Exception(std::string_view tag, std::exception_ptr exception) {
    if (!exception) return;
    try {
        // Rethrowing is how the held object's type is reached; a thrown int ends in the last
        // handler.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Instance().Exception(tag, e);
    } catch (...) {
        Instance().Exception(tag, std::runtime_error("Unknown exception"));
    }
}

void Log::ResetForTests() {
    auto& slot = Slot();
    std::lock_guard lock(slot.creation);
    slot.instance.store(nullptr, std::memory_order_release);
    slot.owner.reset();
}

}  // namespace Lanmere::Corvane::Core
