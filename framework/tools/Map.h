#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Lanmere::Tandrel::Tools {

namespace detail {

// A live view of the keys of an unordered_map: it follows later changes of the map.
template <class Table>
class KeyView {
public:
    class iterator {
    public:
        using value_type = typename Table::key_type;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        explicit iterator(typename Table::const_iterator it) : it_(it) {}
        reference operator*() const { return it_->first; }
        pointer operator->() const { return &it_->first; }
        iterator& operator++() { ++it_; return *this; }
        iterator operator++(int) { auto copy = *this; ++it_; return copy; }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        typename Table::const_iterator it_;
    };

    explicit KeyView(const Table& table) : table_(&table) {}
    iterator begin() const { return iterator(table_->begin()); }
    iterator end() const { return iterator(table_->end()); }
    std::size_t size() const { return table_->size(); }

private:
    const Table* table_;
};

}  // namespace detail

// A two-way dictionary: every key has exactly one value and every value exactly one key, so a value
// is found, tested and removed by value as fast as by key (one or two hash look-ups, no scans). The
// buses keep their followers in a Map from order key to listener, which lets an unfollow drop a
// listener without knowing its key. Values need std::hash and ==. The map owns its two tables, not
// what the keys and values point to. Main thread only; no lock is taken.
//
// Add checks both directions before it changes anything, so a refused pair (key or value already
// present) leaves the map as it was. The setters keep both directions in step.
template <class TKey, class TValue>
class Map {
    using Forward = std::unordered_map<TKey, TValue>;
    using Reverse = std::unordered_map<TValue, TKey>;

public:
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename Forward::const_iterator;

    Map() = default;

    int Count() const { return static_cast<int>(_forward.size()); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return true; }  // as the system reports it; no lock is taken

    // Live collections: they follow later changes. Values come in the reverse table's own order.
    detail::KeyView<Forward> Keys() const { return detail::KeyView<Forward>(_forward); }
    detail::KeyView<Reverse> Values() const { return detail::KeyView<Reverse>(_reverse); }

    // By key; a missing key throws std::out_of_range.
    const TValue& operator[](const TKey& key) const { return At(_forward, key); }
    // By value; a missing value throws std::out_of_range.
    const TKey& KeyOf(const TValue& value) const { return At(_reverse, value); }

    // Sets the value of a key, replacing its former pair. A value held by another key throws
    // std::invalid_argument and changes nothing.
    void Set(const TKey& key, const TValue& value) {
        auto byValue = _reverse.find(value);
        if (byValue != _reverse.end() && !(byValue->second == key)) throw DuplicateValue();
        Remove(key);
        Insert(key, value);
    }
    // Sets the key of a value, replacing its former pair; a key holding another value throws.
    void SetKeyOf(const TValue& value, const TKey& key) {
        auto byKey = _forward.find(key);
        if (byKey != _forward.end() && !(byKey->second == value)) throw DuplicateKey();
        RemoveValue(value);
        Insert(key, value);
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _forward.find(key);
        if (it == _forward.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    bool TryGetKey(const TValue& value, TKey& key) const {
        auto it = _reverse.find(value);
        if (it == _reverse.end()) {
            key = TKey{};
            return false;
        }
        key = it->second;
        return true;
    }

    // Adds the pair. A key or a value already present throws std::invalid_argument before anything
    // changes.
    void Add(const TKey& key, const TValue& value) {
        if (_forward.contains(key)) throw DuplicateKey();
        if (_reverse.contains(value)) throw DuplicateValue();
        Insert(key, value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    // Removes the pair of the key; false when the key is absent.
    bool Remove(const TKey& key) {
        auto it = _forward.find(key);
        if (it == _forward.end()) return false;
        _reverse.erase(it->second);
        _forward.erase(it);
        return true;
    }
    // Removes the pair of the value; false when the value is absent.
    bool RemoveValue(const TValue& value) {
        auto it = _reverse.find(value);
        if (it == _reverse.end()) return false;
        _forward.erase(it->second);
        _reverse.erase(it);
        return true;
    }
    // Removes the pair of the pair's key; its value is not compared.
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    bool ContainsKey(const TKey& key) const { return _forward.contains(key); }
    bool ContainsValue(const TValue& value) const { return _reverse.contains(value); }
    // True when the pair's key is present; its value is not compared.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }

    void Clear() {
        _forward.clear();
        _reverse.clear();
    }

    // Does nothing: the array is left as it was.
    template <class Array>
    void CopyTo(Array& /*array*/, int /*index*/) const {}

    // The pairs in the forward table's own order.
    const_iterator begin() const { return _forward.begin(); }
    const_iterator end() const { return _forward.end(); }

private:
    template <class Table, class K>
    static const auto& At(const Table& table, const K& k) {
        auto it = table.find(k);
        if (it == table.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }

    static std::invalid_argument DuplicateKey() {
        return std::invalid_argument("An item with the same key has already been added.");
    }
    static std::invalid_argument DuplicateValue() {
        return std::invalid_argument("An item with the same value has already been added.");
    }

    void Insert(const TKey& key, const TValue& value) {
        auto placed = _forward.emplace(key, value).first;
        try {
            _reverse.emplace(value, key);
        } catch (...) {
            _forward.erase(placed);
            throw;
        }
    }

    Forward _forward;
    Reverse _reverse;
};

}  // namespace Lanmere::Tandrel::Tools
