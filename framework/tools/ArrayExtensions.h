#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tools/PCGRandom.h"

namespace Lanmere::Tandrel::Tools {

// List, array and text helpers. "List" is a std::vector; the read-only operations take any sized
// random-access range (vector, std::array, span). All randomness comes from PCGRandom: the random
// picks make a new clock-seeded generator each time, Shuffle a seeded one when given a seed.
// Missing elements throw std::out_of_range. No state; main thread only.
//
// A random index is NextInt(0, count), clamped to count − 1: the generator yields count itself once
// in 2^32 draws, which would read past the end. Every other draw keeps its index, so seeded
// shuffles keep their order.
class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <class C>
    static decltype(auto) GetLast(C& items) {
        return At(items, std::size(items) == 0 ? 0 : std::size(items) - 1);
    }

    // Counted from the end: index 0 is the last element.
    template <class C>
    static decltype(auto) GetReverse(C& items, int index) {
        const auto count = std::size(items);
        if (index < 0 || static_cast<std::size_t>(index) >= count) throw OutOfRange();
        return At(items, count - 1 - static_cast<std::size_t>(index));
    }

    template <class C>
    static decltype(auto) GetRandom(C& items) {
        PCGRandom random;
        return At(items, RandomIndex(random, std::size(items)));
    }

    // A random element that is not equal to `exclude` (drawn again, with a new generator, while it
    // is). An `exclude` that is not in the list never causes a redraw. When every element equals
    // `exclude` there is nothing to return: std::invalid_argument.
    template <class C, class T>
    static decltype(auto) GetRandom(C& items, const T& exclude) {
        const auto count = std::size(items);
        if (count == 0) throw OutOfRange();
        if (std::all_of(std::begin(items), std::end(items), [&](const auto& item) { return item == exclude; })) {
            throw std::invalid_argument("Every element equals the excluded one.");
        }
        for (;;) {
            PCGRandom random;
            const std::size_t i = RandomIndex(random, count);
            if (!(items[i] == exclude)) return At(items, i);
        }
    }

    // Removes a random element and returns it; an empty list throws and stays as it was.
    template <class T>
    static T PopRandom(std::vector<T>& list) {
        PCGRandom random;
        const std::size_t i = RandomIndex(random, list.size());
        T item = std::move(At(list, i));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }

    template <class C>
    static bool IsEmpty(const C& sequence) {
        return std::begin(sequence) == std::end(sequence);
    }

    // Shuffles in place. Seed −1: a new clock-seeded generator (a different order each call);
    // another seed: PCGRandom(seed), the same order for the same seed and list. Each step i swaps
    // with an index drawn over the whole list; that exact draw sequence is the reproducible order.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::int32_t seed = -1) {
        PCGRandom random = seed == -1 ? PCGRandom() : PCGRandom(seed);
        Shuffle(list, random);
    }

    // The same with a generator of the caller's.
    template <class T>
    static void Shuffle(std::vector<T>& list, PCGRandom& random) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::size_t j = RandomIndex(random, list.size());
            std::swap(list[i], list[j]);
        }
    }

    // A shuffled copy (the same order Shuffle gives with that seed); the source is untouched.
    template <class T>
    static std::vector<T> ShuffledCopy(const std::vector<T>& list, std::int32_t seed = -1) {
        std::vector<T> copy = list;
        Shuffle(copy, seed);
        return copy;
    }

    // Reverses the list in place.
    template <class T>
    static void Revert(std::vector<T>& list) {
        std::reverse(list.begin(), list.end());
    }

    // The text without its last `count` characters (code points). An empty text comes back as it
    // is; a negative count or one above the text's length throws std::out_of_range.
    static std::string CutFromEnd(std::string_view text, std::int32_t count);

private:
    static std::out_of_range OutOfRange() {
        return std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    static std::size_t RandomIndex(PCGRandom& random, std::size_t count) {
        if (count == 0) throw OutOfRange();
        const auto drawn = static_cast<std::size_t>(random.NextInt(0, static_cast<std::int32_t>(count)));
        return std::min(drawn, count - 1);
    }

    template <class C>
    static decltype(auto) At(C& items, std::size_t i) {
        if (i >= std::size(items)) throw OutOfRange();
        return items[i];
    }
};

}  // namespace Lanmere::Tandrel::Tools
