#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lanmere::Corvane::Tools {

// Enciphers whole buffers with XXTEA (the corrected Block TEA) under a text key. The buffer is read as
// little-endian 32-bit words, zero-padded to a multiple of 4 bytes; the result is exactly those words,
// so it is the input length rounded up to a multiple of 4, with no header, length or check value, and
// Decrypt keeps the padding (a caller that needs the exact length carries it in its own data, as the
// GZip stream of the data files does). The key text is doubled until it has 16 UTF-16 units; the
// UTF-8 form of its first 16 units gives the four key words. An empty buffer or an empty key gives the
// input back unchanged. A wrong key is not detected. Stateless; any thread.
class CorvaneEncryption {
public:
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::string_view key);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, std::string_view key);

    // Base64 (with "=" padding) of Encrypt over the text's UTF-8 bytes.
    static std::string Encrypt(std::string_view text, std::string_view key);
    // Base64-decodes, deciphers and reads all resulting bytes as UTF-8 (padding zeros included).
    // Text that is not valid Base64 throws std::invalid_argument.
    static std::string Decrypt(std::string_view text, std::string_view key);
};

}  // namespace Lanmere::Corvane::Tools
