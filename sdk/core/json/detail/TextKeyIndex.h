#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanmere::Corvane::Tools::detail {

// The keys of TextMap and TextTable: every key's bytes in one buffer (with whatever else the owner
// stores there, such as TextTable's texts), the entries in insertion order, and an open-addressing
// index of the entries by hash. A key is added once; entries are never removed one by one. Entry
// numbers stay valid until Clear. A plain value: copies are deep.
class TextKeyIndex {
public:
    // Where some bytes lie in the buffer.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };

    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    std::string_view Key(std::size_t entry) const { return View(keys_[entry].span); }
    std::string_view View(Span span) const { return {bytes_.data() + span.offset, span.size}; }

    // The entry of the key, or npos.
    std::size_t Find(std::string_view key) const {
        if (slots_.empty()) return npos;
        const std::uint32_t hash = Hash(key);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = slots_[slot];
            if (entry == 0) return npos;
            const KeyEntry& stored = keys_[entry - 1];
            if (stored.hash == hash && stored.span.size == key.size() &&
                std::memcmp(bytes_.data() + stored.span.offset, key.data(), key.size()) == 0) {
                return entry - 1;
            }
        }
    }

    // The entry of the key, added after the others when absent (second: whether it was added).
    std::pair<std::size_t, bool> Insert(std::string_view key) {
        if ((keys_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        const std::uint32_t hash = Hash(key);
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hash & mask;
        for (;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = slots_[slot];
            if (entry == 0) break;
            const KeyEntry& stored = keys_[entry - 1];
            if (stored.hash == hash && stored.span.size == key.size() &&
                std::memcmp(bytes_.data() + stored.span.offset, key.data(), key.size()) == 0) {
                return {entry - 1, false};
            }
        }
        keys_.push_back({Store(key), hash});
        slots_[slot] = static_cast<std::uint32_t>(keys_.size());
        return {keys_.size() - 1, true};
    }

    // Copies the bytes into the buffer.
    Span Store(std::string_view bytes) {
        if (bytes_.size() + bytes.size() > std::numeric_limits<std::uint32_t>::max() ||
            keys_.size() >= std::numeric_limits<std::uint32_t>::max() / 4) {
            throw std::length_error("text map too large");
        }
        const Span span{static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(bytes.size())};
        bytes_.append(bytes.data(), bytes.size());
        return span;
    }

    // Room for `entries` entries and `bytes` bytes of keys and stored texts in all.
    void Reserve(std::size_t entries, std::size_t bytes) {
        keys_.reserve(entries);
        bytes_.reserve(bytes);
        std::size_t slots = 16;
        while (slots < entries * 2) slots *= 2;
        if (slots > slots_.size()) Rehash(slots);
    }

    void Clear() {
        keys_.clear();
        bytes_.clear();
        slots_.clear();
    }

private:
    struct KeyEntry {
        Span span;
        std::uint32_t hash = 0;
    };

    // Eight bytes at a time, each step a multiply and a fold, seeded with the length; the last step
    // takes the last eight bytes (overlapping the one before) or, for a shorter key, its bytes in
    // two overlapping loads.
    static std::uint32_t Hash(std::string_view key) {
        constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
        const char* data = key.data();
        const std::size_t size = key.size();
        std::uint64_t h = (size + 1) * k;
        const auto step = [&h](std::uint64_t word) {
            h = (h ^ word) * k;
            h ^= h >> 29;
        };
        if (size >= 8) {
            std::uint64_t word = 0;
            for (std::size_t at = 0; at + 8 < size; at += 8) {
                std::memcpy(&word, data + at, 8);
                step(word);
            }
            std::memcpy(&word, data + size - 8, 8);
            step(word);
        } else if (size >= 4) {
            std::uint32_t low = 0, high = 0;
            std::memcpy(&low, data, 4);
            std::memcpy(&high, data + size - 4, 4);
            step(low | (std::uint64_t{high} << 32));
        } else if (size > 0) {
            const auto byte = [data](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(data[at])}; };
            step(byte(0) | (byte(size / 2) << 8) | (byte(size - 1) << 16));
        }
        h *= k;
        return static_cast<std::uint32_t>(h >> 32);
    }

    void Rehash(std::size_t slotCount) {
        slots_.assign(slotCount, 0);
        const std::size_t mask = slotCount - 1;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            std::size_t slot = keys_[i].hash & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::string bytes_;
    std::vector<KeyEntry> keys_;
    std::vector<std::uint32_t> slots_;   // entry number + 1, 0 for an empty slot
};

}  // namespace Lanmere::Corvane::Tools::detail
