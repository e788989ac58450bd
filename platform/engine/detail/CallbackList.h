#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/LogConsole.h"
#include "platform/engine/Subscription.h"

namespace Platform::Engine::detail {

// The listener list behind the engine's own events (scene loaded, scene unloaded). Listeners run in
// the order added; one removed during a notification is not called afterwards, one added during it
// waits for the next. A throwing listener is logged as an exception and the others still run.
template <class... Args>
class CallbackList {
public:
    Subscription Add(std::function<void(Args...)> listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        shared_->entries.push_back(entry);
        std::weak_ptr<Shared> weakShared = shared_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakShared, weakEntry] {
            auto owner = weakShared.lock();
            auto removed = weakEntry.lock();
            if (!owner || !removed) return;
            removed->alive = false;
            std::erase(owner->entries, removed);
        });
    }

    void Invoke(const Args&... args) const {
        const auto snapshot = shared_->entries;
        for (const auto& entry : snapshot) {
            if (!entry->alive) continue;
            try {
                entry->listener(args...);
            } catch (...) {
                LogConsole::Exception(std::current_exception());
            }
        }
    }

    std::size_t Count() const { return shared_->entries.size(); }

private:
    struct Entry {
        std::function<void(Args...)> listener;
        bool alive;
    };
    struct Shared {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Platform::Engine::detail
