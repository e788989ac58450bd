#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/detail/TextKeyIndex.h"

namespace Lanmere::Corvane::Tools {

// A table of texts by text key, read once from JSON and then looked up (a language's text table):
// every key and every text lives in one buffer, so a table of any size takes a handful of
// allocations. Keys keep the order they were first added in; setting a key again replaces its text
// (the old text's bytes stay unused in the buffer until Clear). Iteration and find give
// {first: key, second: text} items of views into the table, valid until it changes. Two tables are
// equal when they hold the same keys with the same texts, in any order. The JSON reader and writer
// treat it as a text-keyed map of texts. A plain value: copies are deep.
class TextTable {
public:
    using key_type = std::string;
    using mapped_type = std::string;
    using size_type = std::size_t;

    struct Item {
        std::string_view first;
        std::string_view second;
    };

    class const_iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Item;

        const_iterator() = default;
        const_iterator(const TextTable* table, std::size_t entry) : table_(table), entry_(entry) {}
        Item operator*() const { return {table_->keys_.Key(entry_), table_->keys_.View(table_->texts_[entry_])}; }
        struct Arrow {
            Item item;
            const Item* operator->() const { return &item; }
        };
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++entry_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++entry_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return entry_ == other.entry_; }

    private:
        const TextTable* table_ = nullptr;
        std::size_t entry_ = 0;
    };
    using iterator = const_iterator;

    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, texts_.size()}; }

    const_iterator find(std::string_view key) const {
        const std::size_t entry = keys_.Find(key);
        return {this, entry == detail::TextKeyIndex::npos ? texts_.size() : entry};
    }
    bool contains(std::string_view key) const { return keys_.Find(key) != detail::TextKeyIndex::npos; }

    // Stores the text under the key; true when the key was added, false when its text was replaced.
    bool insert_or_assign(std::string_view key, std::string_view text) {
        const auto [entry, added] = keys_.Insert(key);
        const detail::TextKeyIndex::Span span = keys_.Store(text);
        if (added) texts_.push_back(span);
        else texts_[entry] = span;
        return added;
    }

    // Room for `count` entries whose keys and texts take `bytes` bytes in all.
    void reserve(std::size_t count, std::size_t bytes = 0) {
        keys_.Reserve(count, bytes);
        texts_.reserve(count);
    }
    void clear() {
        keys_.Clear();
        texts_.clear();
    }

    bool operator==(const TextTable& other) const {
        if (size() != other.size()) return false;
        for (std::size_t entry = 0; entry < texts_.size(); ++entry) {
            const std::size_t found = other.keys_.Find(keys_.Key(entry));
            if (found == detail::TextKeyIndex::npos || other.keys_.View(other.texts_[found]) != keys_.View(texts_[entry])) {
                return false;
            }
        }
        return true;
    }

private:
    detail::TextKeyIndex keys_;
    std::vector<detail::TextKeyIndex::Span> texts_;
};

}  // namespace Lanmere::Corvane::Tools
