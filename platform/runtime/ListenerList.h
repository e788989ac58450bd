#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/Listener.h"

namespace Platform {

// An ordered, immutable list of listeners (first added first). Adding appends; removing deletes the
// last entry equal to the given listener; the same listener may stand in a list more than once. An
// empty list is the null list. A list value never changes once built: Add and Remove return a new
// list, which the owner stores in place of the old one (`list += listener` does both), so a
// notification that is running over a list keeps its listeners whatever is added or removed
// meanwhile. Lists compare equal when they hold equal listeners in the same order.
// Notify through the layer's safe-invocation helpers (SafeInvoke), never by calling the list directly.
template <class Signature>
class ListenerList;

template <class R, class... P>
class ListenerList<R(P...)> {
public:
    using Entry = Listener<R(P...)>;

    ListenerList() = default;
    // A list of one listener (the null list when the listener is empty).
    ListenerList(const Entry& listener)  // NOLINT: a listener stands for the list of itself
        : entries_(listener.IsEmpty() ? nullptr : std::make_shared<const std::vector<Entry>>(1, listener)) {}

    bool IsNull() const { return entries_ == nullptr; }
    explicit operator bool() const { return entries_ != nullptr; }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }
    // The listeners in call order. The span stays valid while any copy of this list value lives.
    std::span<const Entry> Listeners() const {
        return entries_ ? std::span<const Entry>(*entries_) : std::span<const Entry>();
    }

    [[nodiscard]] ListenerList Add(const Entry& listener) const {
        if (listener.IsEmpty()) return *this;
        auto next = entries_ ? std::vector<Entry>(*entries_) : std::vector<Entry>();
        next.push_back(listener);
        return ListenerList(std::move(next));
    }

    // Every listener of `other` appended, in its order.
    [[nodiscard]] ListenerList Add(const ListenerList& other) const {
        if (other.IsNull()) return *this;
        if (IsNull()) return other;
        auto next = *entries_;
        next.insert(next.end(), other.entries_->begin(), other.entries_->end());
        return ListenerList(std::move(next));
    }

    // Without the last entry equal to `listener`; this same list when none is.
    [[nodiscard]] ListenerList Remove(const Entry& listener) const {
        if (IsNull()) return *this;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i] == listener) {
                auto next = *entries_;
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                return ListenerList(std::move(next));
            }
        }
        return *this;
    }

    bool Contains(const Entry& listener) const {
        for (const auto& entry : Listeners()) {
            if (entry == listener) return true;
        }
        return false;
    }

    ListenerList& operator+=(const Entry& listener) { return *this = Add(listener); }
    ListenerList& operator-=(const Entry& listener) { return *this = Remove(listener); }

    // Calls the whole list unguarded: each listener in order, the last one's value is the result.
    // Calling the null list is an error of the caller (std::bad_function_call).
    R operator()(P... args) const {
        if (IsNull()) throw std::bad_function_call();
        const auto snapshot = entries_;
        const std::size_t last = snapshot->size() - 1;
        for (std::size_t i = 0; i < last; ++i) (*snapshot)[i](args...);
        return (*snapshot)[last](std::forward<P>(args)...);
    }

    friend bool operator==(const ListenerList& a, const ListenerList& b) {
        if (a.entries_ == b.entries_) return true;
        if (a.Count() != b.Count()) return false;
        const auto x = a.Listeners();
        const auto y = b.Listeners();
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!(x[i] == y[i])) return false;
        }
        return true;
    }

private:
    explicit ListenerList(std::vector<Entry> entries)
        : entries_(entries.empty() ? nullptr : std::make_shared<const std::vector<Entry>>(std::move(entries))) {}

    std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace Platform
