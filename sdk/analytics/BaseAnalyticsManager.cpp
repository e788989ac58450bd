#include "sdk/analytics/BaseAnalyticsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// The given exception as an object that outlives the call: the exception being handled when that is
// the one given (its type kept), else a copy of its message.
std::exception_ptr Keep(const std::exception& exception) {
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& caught) {
            if (&caught == &exception) return current;
        } catch (...) {
        }
    }
    return std::make_exception_ptr(std::runtime_error(exception.what()));
}

}  // namespace

BaseAnalyticsManager::BaseAnalyticsManager(bool queuesUntilReady) : queuesUntilReady_(queuesUntilReady) {}

void BaseAnalyticsManager::Init() { InitInternal(); }

bool BaseAnalyticsManager::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

std::size_t BaseAnalyticsManager::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

bool BaseAnalyticsManager::Defer(std::function<void()> request) {
    std::lock_guard lock(mutex_);
    if (!queuesUntilReady_ || initialized_) return false;
    pending_.push_back(std::move(request));
    return true;
}

void BaseAnalyticsManager::MarkInitialized() {
    // Requests given while the waiting ones are handed over join the queue, so the order holds.
    for (;;) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                initialized_ = true;
                return;
            }
            batch.swap(pending_);
        }
        for (auto& request : batch) {
            try {
                request();
            } catch (const std::exception& failure) {
                // The facade raises nothing of its own: a service that fails on a request is only logged.
                Core::Log::Exception(Core::Internal::Tag::EXECUTION, failure);
            }
        }
    }
}

void BaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    if (Defer([this, name = std::string(name), value = std::string(value)] { SetUserPropertyInternal(name, value); })) {
        return;
    }
    SetUserPropertyInternal(name, value);
}

void BaseAnalyticsManager::SetCustomKey(std::string_view key, std::string_view value) {
    if (Defer([this, key = std::string(key), value = std::string(value)] { SetCustomKeyInternal(key, value); })) return;
    SetCustomKeyInternal(key, value);
}

std::optional<std::string> BaseAnalyticsManager::GetUserProperty(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto found = userProperties_.find(name);
    if (found == userProperties_.end()) return std::nullopt;
    return found->second;
}

void BaseAnalyticsManager::KeepUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    userProperties_.insert_or_assign(std::string(name), std::string(value));
}

void BaseAnalyticsManager::CrashlyticsLog(std::string_view message) {
    if (Defer([this, message = std::string(message)] { CrashlyticsLogInternal(message); })) return;
    CrashlyticsLogInternal(message);
}

void BaseAnalyticsManager::LogException(const std::exception& exception) {
    Core::Log::Exception(Core::Internal::Tag::EXECUTION, exception);
    const bool deferred = Defer([this, kept = Keep(exception)] {
        try {
            std::rethrow_exception(kept);
        } catch (const std::exception& caught) {
            LogExceptionInternal(caught);
        }
    });
    if (!deferred) LogExceptionInternal(exception);
}

void BaseAnalyticsManager::LogEvent(std::string_view eventName) {
    if (Defer([this, name = std::string(eventName)] { LogEventInternal(name); })) return;
    LogEventInternal(eventName);
}

void BaseAnalyticsManager::LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters) {
    if (Defer([this, name = std::string(eventName), parameters] { LogEventInternal(name, parameters); })) return;
    LogEventInternal(eventName, parameters);
}

}  // namespace Lanmere::Corvane::GameData::Internal
