#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/listeners/Listener.h"
#include "framework/tools/Map.h"
#include "platform/engine/MainThreadChecker.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

// A follower as a bus keeps it: called with a pointer to the payload, typed as the followed type.
// It keeps the identity and method name of the listener it was made from.
using BusListener = Listener<void(void*)>;

namespace detail {

// The type-erased part of Bus<TBase, TInterface>: one listener table per registered payload type
// (a two-way map from order key to follower) and, per interface type, the registered types that
// implement it. The typed layer (Bus) turns listeners and payloads into BusListeners and pointers.
class BusCore {
public:
    using CallbackMap = Tools::Map<std::int64_t, BusListener>;
    // Turns a pointer to a linked payload type into a pointer to the interface it implements.
    using InterfaceCast = void* (*)(void*);
    struct Link {
        const Platform::TypeInfo* type;  // the registered payload type
        InterfaceCast cast;              // its pointer → the interface's
    };

    // 2^31 + 1: the distance between the first keys of two adjacent invocation orders.
    static constexpr std::int64_t GAP_FACTOR = 2147483649LL;

    // `name` names the bus in the main-thread assertion ("EventBus").
    explicit BusCore(const char* name) : name_(name) {}
    BusCore(const BusCore&) = delete;
    BusCore& operator=(const BusCore&) = delete;

    // True when the type has a listener table or is an interface with links.
    bool HasType(const Platform::TypeInfo& type) const;
    bool HasTable(const Platform::TypeInfo& type) const { return tables_.contains(&type); }
    // The failure of a send, play or start of a type the bus does not know: std::logic_error
    // "<kind> '<full name>' is not registered on this bus." (kind: "Event", "Stream", "Timer").
    [[noreturn]] static void ThrowUnregistered(const char* kind, const Platform::TypeInfo& type);

    // Registers a payload type and links it to the interfaces given (already filtered). A known
    // type throws BusAlreadyRegisteredException.
    void RegisterType(const Platform::TypeInfo& type, const std::vector<std::pair<const Platform::TypeInfo*, InterfaceCast>>& interfaces);

    // Adds the follower under the first free key from order × GAP_FACTOR; for an interface, to
    // every linked type. The same follower twice in one table throws std::invalid_argument (the
    // map's duplicate failure) and leaves the table as it was.
    void Follow(const Platform::TypeInfo& type, const BusListener& callback, int invocationOrder);
    void Unfollow(const Platform::TypeInfo& type, const ListenerId& callback);
    void RemoveAllListeners(const Platform::TypeInfo& type);

    // The type's listener table, or nullptr.
    const CallbackMap* GetCallbackMap(const Platform::TypeInfo& type) const;
    // The type's followers in ascending key order (the null list when it has no table). The value
    // is a snapshot: later follows and unfollows do not change it.
    ListenerList<void(void*)> SortedListeners(const Platform::TypeInfo& type) const;

    void Reset();

    // Debug builds: asserts that the bus is used on the thread that created it.
    void CheckThread() const { thread_.Check(name_); }

private:
    struct Table {
        CallbackMap callbacks;
        mutable ListenerList<void(void*)> sorted;  // cache of SortedListeners
        mutable bool sortedValid = false;
    };

    std::unordered_map<const Platform::TypeInfo*, Table> tables_;
    std::unordered_map<const Platform::TypeInfo*, std::vector<Link>> links_;
    const char* name_;
    Platform::Engine::MainThreadChecker thread_;
};

}  // namespace detail
}  // namespace Lanmere::Tandrel
