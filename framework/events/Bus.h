#pragma once

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/events/detail/BusCore.h"

namespace Lanmere::Tandrel {

namespace detail {

template <class T>
concept DeclaresInterfaces = requires { typename T::Interfaces; };

template <class... A>
struct FirstParameter { using Type = void; };
template <class A>
struct FirstParameter<A> { using Type = A; };

}  // namespace detail

// The base of the event, stream and timer buses: payload types registered once each, optional
// interface links, and one ordered listener table per type. Followers run in ascending order key:
// a follower of invocation order n takes the first free key from n × GAP_FACTOR, so lower orders
// run first and one order runs in follow order. A follower takes the payload (as `const T&` or
// `T&` of the followed type) or nothing; each (receiver, method) stands at most once per table.
//
// A payload type that groups itself under interfaces lists them in `using Interfaces =
// std::tuple<I1, I2>;`; Register<T>(true) links T to those that derive from TInterface (but not to
// TInterface itself), and following an interface follows every type linked to it so far.
// Main thread only (asserted in debug builds); not copyable.
template <class TBase, class TInterface>
class Bus {
public:
    using CallbackMap = detail::BusCore::CallbackMap;
    static constexpr std::int64_t GAP_FACTOR = detail::BusCore::GAP_FACTOR;

    // Registers payload type T; a known type (or interface) throws BusAlreadyRegisteredException.
    template <class T>
    void Register(bool includeInterfaces = false) {
        static_assert(std::is_base_of_v<TBase, T> || std::is_base_of_v<TInterface, T>,
                      "a bus registers payload types of its own base (or its interfaces)");
        std::vector<std::pair<const Platform::TypeInfo*, detail::BusCore::InterfaceCast>> interfaces;
        if constexpr (detail::DeclaresInterfaces<T>) {
            if (includeInterfaces) {
                [&]<class... I>(std::tuple<I...>*) {
                    (AddInterface<T, I>(interfaces), ...);
                }(static_cast<typename T::Interfaces*>(nullptr));
            }
        }
        core_.RegisterType(Platform::TypeOf<T>(), interfaces);
    }

    template <class T>
    bool HasType() const { return core_.HasType(Platform::TypeOf<T>()); }
    bool HasType(const Platform::TypeInfo& type) const { return core_.HasType(type); }

    // Follows T (a registered payload type or a linked interface) with a listener that takes the
    // payload or nothing. Unknown types are ignored.
    template <class T, class... A>
    void Follow(const Listener<void(A...)>& callback, int invocationOrder = 0) {
        core_.Follow(Platform::TypeOf<T>(), Erase<T>(callback), invocationOrder);
    }
    void Follow(const Platform::TypeInfo& type, const BusListener& callback, int invocationOrder = 0) {
        core_.Follow(type, callback, invocationOrder);
    }

    // Removes the listener (found by identity); nothing when it is not following.
    template <class T, class S>
    void Unfollow(const Listener<S>& callback) { core_.Unfollow(Platform::TypeOf<T>(), callback.Id()); }
    void Unfollow(const Platform::TypeInfo& type, const ListenerId& callback) { core_.Unfollow(type, callback); }

    template <class T>
    void RemoveAllListeners() { core_.RemoveAllListeners(Platform::TypeOf<T>()); }
    void RemoveAllListeners(const Platform::TypeInfo& type) { core_.RemoveAllListeners(type); }

    const CallbackMap* GetCallbackMap(const Platform::TypeInfo& type) const { return core_.GetCallbackMap(type); }

    // Forgets every type, link and listener.
    void Reset() { core_.Reset(); }

protected:
    // `name` names the bus in the debug-build main-thread assertion.
    explicit Bus(const char* name) : core_(name) {}
    ~Bus() = default;
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // The followers of exactly `type`, sorted by key; a snapshot.
    ListenerList<void(void*)> SortedListeners(const Platform::TypeInfo& type) const {
        return core_.SortedListeners(type);
    }
    bool HasTable(const Platform::TypeInfo& type) const { return core_.HasTable(type); }
    // Throws the bus's "… is not registered on this bus." failure when the type has no table.
    void CheckRegistered(const char* kind, const Platform::TypeInfo& type) const {
        if (!core_.HasTable(type)) detail::BusCore::ThrowUnregistered(kind, type);
    }
    void CheckThread() const { core_.CheckThread(); }

    // The follower as the table keeps it: given a pointer to a T, it calls the listener with the
    // T or with nothing.
    template <class T, class... A>
    static BusListener Erase(const Listener<void(A...)>& callback) {
        static_assert(sizeof...(A) <= 1, "a follower takes the payload or nothing");
        static_assert(std::is_base_of_v<TBase, T> || std::is_base_of_v<TInterface, T>,
                      "followed types are payload types of the bus or its interfaces");
        if constexpr (sizeof...(A) == 0) {
            return BusListener::Adapt(callback, [callback](void*) { callback(); });
        } else {
            using Arg = typename detail::FirstParameter<A...>::Type;
            static_assert(std::is_same_v<std::remove_cvref_t<Arg>, T>, "a follower takes the followed type itself");
            return BusListener::Adapt(callback, [callback](void* payload) {
                callback(*static_cast<std::remove_reference_t<Arg>*>(payload));
            });
        }
    }

private:
    template <class T, class I>
    static void AddInterface(std::vector<std::pair<const Platform::TypeInfo*, detail::BusCore::InterfaceCast>>& out) {
        static_assert(std::is_base_of_v<I, T>, "a payload type implements the interfaces it lists");
        if constexpr (!std::is_same_v<I, TInterface> && std::is_base_of_v<TInterface, I>) {
            out.emplace_back(&Platform::TypeOf<I>(),
                             [](void* payload) -> void* { return static_cast<I*>(static_cast<T*>(payload)); });
        }
    }

    detail::BusCore core_;
};

}  // namespace Lanmere::Tandrel
