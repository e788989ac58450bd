#pragma once

#include <functional>
#include <utility>

namespace Platform::Engine {

// Keeps one listener registered with an engine event for as long as it lives; destroying or
// cancelling it removes the listener. Safe to outlive the event source (it then does nothing).
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool IsActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace Platform::Engine
