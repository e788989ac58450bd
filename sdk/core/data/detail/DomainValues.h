#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdk/core/json/BoxedValue.h"

namespace Lanmere::Corvane::Core::detail {

// A data domain's values: its keys and values one after the other in the order they were first set
// (a deleted key's place goes to the last one), found by key through an index of views into them.
// A save walks them in that order, through memory it reaches one step after another; walking a hash
// map's nodes in bucket order instead reached every value at a place of its own, which made the
// save of a large domain grow faster than its keys. The JSON writer takes it as a map of texts to
// values. Not copyable (the index points into the entries).
class DomainValues {
public:
    struct Entry {
        std::string key;
        Tools::BoxedValue value;
    };
    using key_type = std::string;
    using mapped_type = Tools::BoxedValue;

    DomainValues() = default;
    DomainValues(const DomainValues&) = delete;
    DomainValues& operator=(const DomainValues&) = delete;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The key's value, or nullptr.
    const Tools::BoxedValue* Find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].value;
    }
    // Stores the value under the key; false when the key already held an equal value (nothing changed).
    bool Set(std::string_view key, Tools::BoxedValue value) {
        if (const auto found = index_.find(key); found != index_.end()) {
            Tools::BoxedValue& held = entries_[found->second].value;
            if (held == value) return false;
            held = std::move(value);
            return true;
        }
        entries_.push_back(Entry{std::string(key), std::move(value)});
        try {
            index_.emplace(entries_.back().key, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return true;
    }
    // Removes the key; false when it was absent.
    bool Erase(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t at = found->second;
        index_.erase(found);
        if (at + 1 != entries_.size()) {
            // The last entry moves into the place: its view in the index is made again.
            index_.erase(std::string_view(entries_.back().key));
            entries_[at] = std::move(entries_.back());
            index_.emplace(entries_[at].key, at);
        }
        entries_.pop_back();
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }
    void Reserve(std::size_t count) { index_.reserve(count); }

private:
    // A deque: adding or removing at its end leaves the other entries (and the index's views of
    // their keys) where they are.
    std::deque<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace Lanmere::Corvane::Core::detail
