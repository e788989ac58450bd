#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {

// Random lower-case hexadecimal texts of a given length. No state of its own.
class CorvaneRandom {
public:
    CorvaneRandom() = delete;

    static constexpr std::string_view HASH_GLYPHS = "abcdef0123456789";

    // Each character drawn from the engine's shared random source (not reproducible). Main thread.
    static std::string GetHash(std::uint32_t length);
    // Each character drawn from one new standard generator seeded with `seed`: the same length and
    // seed give the same text within one build.
    static std::string GetHash(std::uint32_t length, std::int32_t seed);
};

}  // namespace Lanmere::Corvane::Tools
