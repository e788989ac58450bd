#pragma once

#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {

// Digests of a text's UTF-8 bytes as lower-case hexadecimal, two digits a byte. Stateless; any thread.
class Hash {
public:
    enum class Algorithm { Sha256, Sha512 };

    static std::string GetHash(Algorithm algorithm, std::string_view input);
    // 64 characters.
    static std::string GetSHA256Hash(std::string_view input) { return GetHash(Algorithm::Sha256, input); }
    // 128 characters.
    static std::string GetSHA512Hash(std::string_view input) { return GetHash(Algorithm::Sha512, input); }
};

}  // namespace Lanmere::Corvane::Tools
