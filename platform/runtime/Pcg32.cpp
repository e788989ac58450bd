/*
 * Generates pseudo-random numbers from a 64-bit state that each draw advances by one
 * multiply-and-add step. The constructors set the state from a given seed or from clock ticks
 * mixed with fresh identifiers, and the ranged methods scale one raw 32-bit draw. The same seed
 * and the same order of calls therefore repeat the same results.
 */
#include "platform/runtime/Pcg32.h"

#include <chrono>
#include <cstddef>

#include "platform/runtime/Guid.h"

namespace Platform {
namespace {

// The standard millisecond tick counter: milliseconds of the monotonic clock, wrapping at 32 bits.
std::int32_t TickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

// The 32-bit hash of a freshly generated random 128-bit identifier: its four 32-bit words (read
// little-endian from the identifier's bytes) combined with XOR, as the runtime hashes identifiers.
std::int32_t FreshIdentifierHash() {
    const Guid::Bytes bytes = Guid::NewGuid().ToByteArray();
    std::uint32_t hash = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < 4; ++b) value |= static_cast<std::uint32_t>(bytes[word * 4 + b]) << (8 * b);
        hash ^= value;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace

Pcg32::Pcg32() { Initialize(GuidBasedSeed(), SHIFTED_INCREMENT); }

Pcg32::Pcg32(std::int32_t seed) {
    // The seed is sign-extended, so -1 becomes 64 one bits. Widening it as unsigned would change
    // the sequences of negative seeds.
    Initialize(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)), SHIFTED_INCREMENT);
}

std::uint64_t Pcg32::GuidBasedSeed() {
    const std::int32_t t1 = TickCount();
    const std::int32_t h1 = FreshIdentifierHash();
    const std::int32_t t2 = TickCount();
    const std::int32_t h2 = FreshIdentifierHash();
    // Both halves pass through uint32_t first; a negative lower half would otherwise be
    // sign-extended and overwrite the upper one with ones.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(t1 ^ h1)) << 32) |
           static_cast<std::uint32_t>(t2 ^ h2);
}

std::uint32_t Pcg32::NextUInt32() {
    const std::uint64_t old = _state;
    _state = old * MULTIPLIER + _increment;
    const auto x = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<std::uint32_t>(old >> 59);
    // Rotates right by the top five bits of the old state. The mask keeps the left shift at 0 when
    // rot is 0, since shifting by 32 is undefined.
    return (x >> rot) | (x << ((32 - rot) & 31));
}

std::int32_t Pcg32::NextInt(std::int32_t min, std::int32_t max) {
    const std::uint32_t r = NextUInt32();
    // Unsigned subtraction avoids signed overflow: -10 and 10 give 20. Equal bounds give 0 and so
    // return min, but still use up a draw.
    auto d = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);  // wrapping
    if (static_cast<std::int32_t>(d) < 0) d = 0u - d;
    const double v = (static_cast<double>(r) * NORMALIZER_CONSTANT) * static_cast<double>(d);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(v));
}

std::uint32_t Pcg32::NextUInt(std::uint32_t max) {
    const std::uint32_t r = NextUInt32();
    const double v = (static_cast<double>(r) * NORMALIZER_CONSTANT) * static_cast<double>(max);
    return static_cast<std::uint32_t>(v);
}

float Pcg32::NextPercentage() {
    return static_cast<float>(NextInt(0, PERCENTAGE_RESOLUTION)) / static_cast<float>(PERCENTAGE_RESOLUTION);
}

}  // namespace Platform
