#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/ServiceType.h"

namespace Lanmere::Tandrel {

// A table keyed by ServiceType that remembers the order in which keys were added. Replacing a
// value keeps the key's place; adding a key that is present fails the way the system's tables do
// (std::invalid_argument). References to values stay valid until their key is erased.
template <class V>
class OrderedTable {
public:
    using Entry = std::pair<ServiceType, V>;

    V& Add(const ServiceType& key, V value) {
        if (index_.contains(key)) ThrowDuplicate(key);
        items_.emplace_back(key, std::move(value));
        auto last = std::prev(items_.end());
        index_.emplace(key, last);
        return last->second;
    }

    // Puts `value` in place of the key's value, keeping its place. Returns the old value, so that
    // the caller decides when it is destroyed. The key must be present.
    V Replace(const ServiceType& key, V value) {
        auto& slot = index_.at(key)->second;
        V old = std::move(slot);
        slot = std::move(value);
        return old;
    }

    V* Find(const ServiceType& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const ServiceType& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool Contains(const ServiceType& key) const { return index_.contains(key); }

    // Removes the key; returns its value (empty V when absent) so the caller controls destruction.
    V Erase(const ServiceType& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return V{};
        V value = std::move(it->second->second);
        items_.erase(it->second);
        index_.erase(it);
        return value;
    }

    std::vector<ServiceType> Keys() const {
        std::vector<ServiceType> keys;
        keys.reserve(items_.size());
        for (const auto& entry : items_) keys.push_back(entry.first);
        return keys;
    }

    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() {
        index_.clear();
        items_.clear();
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    [[noreturn]] static void ThrowDuplicate(const ServiceType& key) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key.ToString());
    }

private:
    std::list<Entry> items_;
    std::unordered_map<ServiceType, typename std::list<Entry>::iterator> index_;
};

}  // namespace Lanmere::Tandrel
