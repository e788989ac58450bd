/*
 * Builds each text by drawing one glyph index per character; a length of 0 gives an empty text.
 */
#include "sdk/core/random/CorvaneRandom.h"

#include <random>

#include "platform/engine/Random.h"

namespace Lanmere::Corvane::Tools {

std::string CorvaneRandom::GetHash(std::uint32_t length) {
    std::string hash;
    hash.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        // Valid indices run from 0 to 15, so 16 itself must never be drawn.
        hash += HASH_GLYPHS[static_cast<std::size_t>(Platform::Engine::Random::Range(0, 16))];
    }
    return hash;
}

std::string CorvaneRandom::GetHash(std::uint32_t length, std::int32_t seed) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // This distribution includes both ends, hence the size minus 1.
    std::uniform_int_distribution<std::size_t> index(0, HASH_GLYPHS.size() - 1);
    std::string hash;
    hash.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) hash += HASH_GLYPHS[index(random)];
    return hash;
}

}  // namespace Lanmere::Corvane::Tools
