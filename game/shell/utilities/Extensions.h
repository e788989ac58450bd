#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/listeners/Listener.h"
#include "platform/engine/Random.h"

namespace Lanmere::Tandrel::View {
class Button;
}

namespace Game {

// Small operations shared across the game: weighted draws, in-place shuffles, thousands separators
// and wiring a button's three actions. Static; main thread (the draws use shared generators).
class Extensions {
public:
    Extensions() = delete;

    // An index drawn with probability proportional to its weight, from the SDK's shared generator:
    // r from 1 to the sum, the first index at which r minus the weights so far drops below 1; 0 for
    // no weights or a zero sum.
    static int GetWeightedRandomIndex(std::span<const std::int32_t> weights);

    // Fisher–Yates from the end with the engine's shared generator, in place (a vector, an array or
    // any other random-access container); one element or none is left as it is. Returns the same
    // container.
    template <class Container>
    static Container& Shuffle(Container& items) {
        for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
            const int j = Platform::Engine::Random::Range(0, n);
            using std::swap;
            swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(n - 1)]);
        }
        return items;
    }

    // Groups of three digits joined by `separator` (1234567 with "." is "1.234.567"); values below 1
    // are their plain decimal text.
    static std::string SeparateThousands(std::int32_t value, std::string_view separator);

    // Adds the three actions to the button's click, pointer-down and pointer-up events, after removing
    // every listener the button has when `overrideExisting`.
    static void SetButton(Lanmere::Tandrel::View::Button& button, const Lanmere::Tandrel::Listener<void()>& onClick,
                          const Lanmere::Tandrel::Listener<void()>& onPress,
                          const Lanmere::Tandrel::Listener<void()>& onRelease, bool overrideExisting);
};

}  // namespace Game
