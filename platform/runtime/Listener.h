#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform {

// The identity of a listener: the receiver it is bound to and the method it calls. Two listeners
// made from the same receiver and member pointer are equal, however often they are made, which is
// what removal from a listener list relies on. A listener made from a lambda or another callable
// gets a fresh identity when it is made; its copies share it.
class ListenerId {
public:
    ListenerId() = default;

    template <class M>
    static ListenerId Of(const void* receiver, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member pointer larger than a listener identity holds");
        ListenerId id;
        id.receiver_ = receiver;
        id.kind_ = &typeid(M);
        std::memcpy(id.method_.data(), &method, sizeof(M));
        return id;
    }

    // A new identity, equal to no other made before or after it.
    static ListenerId Unique();

    bool IsEmpty() const { return kind_ == nullptr; }
    const void* Receiver() const { return receiver_; }
    std::size_t Hash() const;

    friend bool operator==(const ListenerId& a, const ListenerId& b) {
        return a.receiver_ == b.receiver_ && a.kind_ == b.kind_ && a.method_ == b.method_;
    }

private:
    static constexpr std::size_t kMethodBytes = 16;

    const void* receiver_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
};

template <class Signature>
class Listener;

// One listener of a listener list: a callable bound to its receiver (or to none), with the method
// name that failure reports print. Bind member functions with PLATFORM_LISTENER(receiver,
// &Class::Method); make listeners of lambdas with Listener<…>::FromCallable. A listener never
// changes once made; copies are cheap (they share the callable).
template <class R, class... P>
class Listener<R(P...)> {
public:
    using Signature = R(P...);
    using Result = R;

    // An empty listener: it has no identity and must not be called.
    Listener() = default;

    // A listener of a callable, with a fresh identity.
    template <class F>
    static Listener FromCallable(F&& callable, std::string_view methodName = "<lambda>") {
        return Listener(ListenerId::Unique(), methodName, std::forward<F>(callable));
    }

    // A listener that calls `callable` but keeps the identity and name of `source`, so that it is
    // found and removed as `source` is. The buses keep their followers in such adapted forms.
    template <class S, class F>
    static Listener Adapt(const Listener<S>& source, F&& callable) {
        return Listener(source.Id(), source.MethodName(), std::forward<F>(callable));
    }

    // A listener with a given identity (used by the binding helpers below).
    template <class F>
    static Listener WithId(ListenerId id, std::string_view methodName, F&& callable) {
        return Listener(id, methodName, std::forward<F>(callable));
    }

    bool IsEmpty() const { return call_ == nullptr; }
    const ListenerId& Id() const { return id_; }
    // The method's name, as failure reports print it. Names are static texts (string literals).
    std::string_view MethodName() const { return name_; }

    R operator()(P... args) const { return (*call_)(std::forward<P>(args)...); }

    friend bool operator==(const Listener& a, const Listener& b) { return a.id_ == b.id_; }

private:
    template <class F>
    Listener(ListenerId id, std::string_view name, F&& callable)
        : call_(std::make_shared<const std::function<R(P...)>>(std::forward<F>(callable))),
          id_(id),
          name_(name) {}

    std::shared_ptr<const std::function<R(P...)>> call_;
    ListenerId id_;
    std::string_view name_;
};

namespace detail {

// "&Game::Example::CounterService::OnRoundFinished" → "OnRoundFinished".
constexpr std::string_view MethodNameFromExpression(std::string_view expression) {
    const auto colon = expression.rfind(':');
    if (colon != std::string_view::npos) expression.remove_prefix(colon + 1);
    while (!expression.empty() && (expression.front() == '&' || expression.front() == ' ')) {
        expression.remove_prefix(1);
    }
    while (!expression.empty() && expression.back() == ' ') expression.remove_suffix(1);
    return expression;
}

template <class M>
struct MemberSignature;
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...)> { using Type = R(P...); };
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...) const> { using Type = R(P...); };
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...) noexcept> { using Type = R(P...); };
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...) const noexcept> { using Type = R(P...); };

}  // namespace detail

// A listener that calls `method` on `receiver`. The receiver is not owned: whoever follows with it
// removes it before the receiver dies.
template <class C, class M>
    requires std::is_member_function_pointer_v<M>
auto MakeListener(C* receiver, M method, std::string_view methodName) {
    using Sig = typename detail::MemberSignature<M>::Type;
    return [&]<class R, class... P>(std::type_identity<R(P...)>) {
        return Listener<R(P...)>::WithId(
            ListenerId::Of(static_cast<const void*>(receiver), method), methodName,
            [receiver, method](P... args) -> R { return (receiver->*method)(std::forward<P>(args)...); });
    }(std::type_identity<Sig>{});
}

// A listener of a free or static function; its identity is the function.
template <class R, class... P>
Listener<R(P...)> MakeListener(R (*function)(P...), std::string_view methodName) {
    return Listener<R(P...)>::WithId(ListenerId::Of(nullptr, function), methodName, function);
}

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

// Binds a member function as a listener, keeping the method's name for failure reports:
//     PLATFORM_LISTENER(this, &CounterService::OnRoundFinished)
// (the framework spells it TANDREL_LISTENER, the SDK CORVANE_LISTENER).
#define PLATFORM_LISTENER(receiver, method)             \
    ::Platform::MakeListener((receiver), (method),      \
        ::Platform::detail::MethodNameFromExpression(#method))

template <>
struct std::hash<Platform::ListenerId> {
    std::size_t operator()(const Platform::ListenerId& id) const noexcept { return id.Hash(); }
};

template <class S>
struct std::hash<Platform::Listener<S>> {
    std::size_t operator()(const Platform::Listener<S>& l) const noexcept { return l.Id().Hash(); }
};
