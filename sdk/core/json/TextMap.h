#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/detail/TextKeyIndex.h"

namespace Lanmere::Corvane::Tools {

// A map from text keys to values for tables read once from JSON and then looked up: the keys live
// in one buffer beside the values (no allocation per key) and are found by hash. Keys keep the order
// they were first added in; writing a key again replaces its value in place; there is no erase.
// Iteration gives {first: key, second: value} items by value, the value by reference. Two maps are
// equal when they hold the same keys with equal values, in any order. The JSON reader and writer
// treat it as a text-keyed map. A plain value: copies are deep.
template <class V>
class TextMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using size_type = std::size_t;

    template <class Value>
    struct Item {
        std::string_view first;
        Value& second;
    };

    template <class Map, class Value>
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Item<Value>;

        Iterator() = default;
        Iterator(Map* map, std::size_t entry) : map_(map), entry_(entry) {}
        Item<Value> operator*() const { return {map_->keys_.Key(entry_), map_->values_[entry_]}; }
        struct Arrow {
            Item<Value> item;
            const Item<Value>* operator->() const { return &item; }
        };
        Arrow operator->() const { return {**this}; }
        Iterator& operator++() {
            ++entry_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++entry_;
            return before;
        }
        bool operator==(const Iterator& other) const { return entry_ == other.entry_; }

    private:
        Map* map_ = nullptr;
        std::size_t entry_ = 0;
    };

    using iterator = Iterator<TextMap, V>;
    using const_iterator = Iterator<const TextMap, const V>;

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, values_.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, values_.size()}; }

    iterator find(std::string_view key) { return {this, Locate(key)}; }
    const_iterator find(std::string_view key) const { return {this, Locate(key)}; }
    bool contains(std::string_view key) const { return keys_.Find(key) != detail::TextKeyIndex::npos; }
    // Throws std::out_of_range when the key is absent.
    V& at(std::string_view key) { return values_[Required(key)]; }
    const V& at(std::string_view key) const { return values_[Required(key)]; }

    // The key's value, a default-made one added when the key is absent.
    V& operator[](std::string_view key) {
        const auto [entry, added] = keys_.Insert(key);
        if (added) values_.emplace_back();
        return values_[entry];
    }
    std::pair<iterator, bool> insert_or_assign(std::string_view key, V value) {
        const auto [entry, added] = keys_.Insert(key);
        if (added) values_.push_back(std::move(value));
        else values_[entry] = std::move(value);
        return {iterator(this, entry), added};
    }

    // Room for `count` entries whose keys take `keyBytes` bytes in all.
    void reserve(std::size_t count, std::size_t keyBytes = 0) {
        keys_.Reserve(count, keyBytes);
        values_.reserve(count);
    }
    void clear() {
        keys_.Clear();
        values_.clear();
    }

    bool operator==(const TextMap& other) const {
        if (size() != other.size()) return false;
        for (std::size_t entry = 0; entry < values_.size(); ++entry) {
            const std::size_t found = other.keys_.Find(keys_.Key(entry));
            if (found == detail::TextKeyIndex::npos || !(other.values_[found] == values_[entry])) return false;
        }
        return true;
    }

private:
    std::size_t Locate(std::string_view key) const {
        const std::size_t entry = keys_.Find(key);
        return entry == detail::TextKeyIndex::npos ? values_.size() : entry;
    }
    std::size_t Required(std::string_view key) const {
        const std::size_t entry = keys_.Find(key);
        if (entry == detail::TextKeyIndex::npos) throw std::out_of_range("TextMap has no key '" + std::string(key) + "'");
        return entry;
    }

    detail::TextKeyIndex keys_;
    std::vector<V> values_;
};

}  // namespace Lanmere::Corvane::Tools
