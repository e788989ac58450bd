/*
 * Keeps the followers of each payload type in a table keyed by order, and resolves interfaces
 * through links into those tables. RegisterType fills both maps; Follow and Unfollow look for a
 * table first and go through the links only when there is none, so followers are stored in tables
 * alone. A change to a table's followers marks its sorted cache stale, and SortedListeners
 * rebuilds it on the next request.
 */
#include "framework/events/detail/BusCore.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/exceptions/BusAlreadyRegisteredException.h"

namespace Lanmere::Tandrel::detail {

void BusCore::ThrowUnregistered(const char* kind, const Platform::TypeInfo& type) {
    throw std::logic_error(std::string(kind) + " '" + type.FullName() + "' is not registered on this bus.");
}

bool BusCore::HasType(const Platform::TypeInfo& type) const {
    CheckThread();
    return tables_.contains(&type) || links_.contains(&type);
}

void BusCore::RegisterType(const Platform::TypeInfo& type,
                           const std::vector<std::pair<const Platform::TypeInfo*, InterfaceCast>>& interfaces) {
    CheckThread();
    // Checked before any change: a second link for the same type would make an interface follow
    // add its listener twice to one table.
    if (HasType(type)) throw BusAlreadyRegisteredException::Create(&type);
    for (const auto& [interfaceType, cast] : interfaces) links_[interfaceType].push_back(Link{&type, cast});
    tables_.try_emplace(&type);
}

void BusCore::Follow(const Platform::TypeInfo& type, const BusListener& callback, int invocationOrder) {
    CheckThread();
    if (auto table = tables_.find(&type); table != tables_.end()) {
        auto& callbacks = table->second.callbacks;
        // With the first keys taken, followers of one order sit side by side: order 1 starts at
        // 2147483649, its second follower gets 2147483650, and order 2 starts at 4294967298.
        std::int64_t key = static_cast<std::int64_t>(invocationOrder) * GAP_FACTOR;
        while (callbacks.ContainsKey(key)) ++key;
        callbacks.Add(key, callback);
        table->second.sortedValid = false;
        return;
    }
    if (auto links = links_.find(&type); links != links_.end()) {
        const std::vector<Link> linked = links->second;  // a follow may not change it, but stay safe
        for (const Link& link : linked) {
            const InterfaceCast cast = link.cast;
            // The wrapper converts the payload pointer to the interface's before the call and
            // keeps the callback's identity, by which Unfollow later finds it in each linked
            // table.
            Follow(*link.type, BusListener::Adapt(callback, [callback, cast](void* payload) { callback(cast(payload)); }),
                   invocationOrder);
        }
    }
}

void BusCore::Unfollow(const Platform::TypeInfo& type, const ListenerId& callback) {
    CheckThread();
    if (auto table = tables_.find(&type); table != tables_.end()) {
        // Followers compare by identity alone: an uncallable one of that identity finds the entry.
        const BusListener key = BusListener::WithId(callback, {}, [](void*) {});
        // A miss leaves the cache valid, since nothing changed.
        if (table->second.callbacks.RemoveValue(key)) table->second.sortedValid = false;
        return;
    }
    if (auto links = links_.find(&type); links != links_.end()) {
        const std::vector<Link> linked = links->second;
        for (const Link& link : linked) Unfollow(*link.type, callback);
    }
}

void BusCore::RemoveAllListeners(const Platform::TypeInfo& type) {
    CheckThread();
    if (auto table = tables_.find(&type); table != tables_.end()) {
        table->second.callbacks.Clear();
        table->second.sortedValid = false;
    }
}

const BusCore::CallbackMap* BusCore::GetCallbackMap(const Platform::TypeInfo& type) const {
    CheckThread();
    auto table = tables_.find(&type);
    // The pointer survives the registration of other types, because unordered_map does not move
    // its elements; Reset ends it.
    return table == tables_.end() ? nullptr : &table->second.callbacks;
}

ListenerList<void(void*)> BusCore::SortedListeners(const Platform::TypeInfo& type) const {
    CheckThread();
    auto found = tables_.find(&type);
    if (found == tables_.end()) return {};
    const Table& table = found->second;
    if (!table.sortedValid) {
        std::vector<std::pair<std::int64_t, BusListener>> entries(table.callbacks.begin(), table.callbacks.end());
        // Keys are unique within a table, so an unstable sort still gives one fixed order.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ListenerList<void(void*)> sorted;
        for (const auto& entry : entries) sorted += entry.second;
        table.sorted = std::move(sorted);
        table.sortedValid = true;
    }
    return table.sorted;
}

void BusCore::Reset() {
    CheckThread();
    tables_.clear();
    links_.clear();
}

}  // namespace Lanmere::Tandrel::detail
