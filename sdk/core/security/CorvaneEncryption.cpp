/*
 * Packs a buffer into 32-bit words, runs the cipher rounds over them in place and unpacks them
 * again. Both directions share ToLongs, PrepareKey, Mx and ToBytes, so a change to any of these
 * alters the format and data enciphered earlier no longer deciphers. The text overloads wrap the
 * byte overloads: Base64 goes on after enciphering and comes off before deciphering.
 */
#include "sdk/core/security/CorvaneEncryption.h"

#include <array>
#include <stdexcept>

#include "platform/runtime/Base64.h"
#include "platform/runtime/Utf.h"

namespace Lanmere::Corvane::Tools {
namespace {

// The step of `sum` from round to round. All arithmetic on it wraps modulo 2^32 and relies on
// that, so the word type must stay unsigned and 32 bits wide.
constexpr std::uint32_t kDelta = 0x9E3779B9u;

// Byte i lands in word i / 4 at bit 8 * (i % 4), whatever the byte order of the machine. The five
// bytes 01 02 03 04 05 give the two words 0x04030201 and 0x00000005.
std::vector<std::uint32_t> ToLongs(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4, 0u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= static_cast<std::uint32_t>(bytes[i]) << (8 * (i % 4));
    }
    return words;
}

// Undoes ToLongs except for the padding: five bytes packed into two words come back as eight, the
// last three zero.
std::vector<std::uint8_t> ToBytes(const std::vector<std::uint32_t>& words) {
    std::vector<std::uint8_t> bytes(words.size() * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return bytes;
}

// The key text doubled to at least 16 UTF-16 units; the UTF-8 bytes of the first 16 units, packed.
// A surrogate pair cut in half at unit 16 leaves a lone half, which encodes as U+FFFD.
std::array<std::uint32_t, 4> PrepareKey(std::string_view key) {
    // The key "abc" grows from 3 units to 6, 12 and 24 and is then cut to "abcabcabcabcabca".
    std::u16string units = Platform::Utf::ToUtf16(key);
    while (units.size() < 16) units += units;
    units.resize(16);
    const std::string utf8 = Platform::Utf::ToUtf8(units);
    std::array<std::uint32_t, 4> k{};
    // Units outside ASCII take more than one byte, so the text can exceed 16 bytes and its tail is
    // dropped: with two-byte characters only the first eight units count.
    for (std::size_t i = 0; i < 16 && i < utf8.size(); ++i) {
        k[i / 4] |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(utf8[i])) << (8 * (i % 4));
    }
    return k;
}

// `y` is the word after the one being changed and `z` the one before it, both taken cyclically. (p
// & 3) ^ e stays within 0 to 3, so the key index is in range.
std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                 const std::array<std::uint32_t, 4>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncryptWords(std::vector<std::uint32_t>& v, const std::array<std::uint32_t, 4>& k) {
    const std::size_t n = v.size();
    // Short buffers get more rounds: 2 words take 32, 10 words take 11, and more than 52 words
    // take 6. DecryptWords must use the same formula.
    std::uint32_t rounds = 6 + static_cast<std::uint32_t>(52 / n);
    std::uint32_t sum = 0;
    if (n == 1) {
        // XXTEA needs two words. A single word gets a key-dependent offset per round, which Decrypt
        // takes off again; no stored data is this short (a GZip stream has at least 20 bytes).
        while (rounds-- > 0) {
            sum += kDelta;
            v[0] += Mx(sum, sum, ~sum, 0, (sum >> 2) & 3, k);
        }
        return;
    }
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        // Each word is mixed with its left neighbour as already changed in this round and its
        // right neighbour as not yet changed. The last word, handled after the loop, sees the new
        // v[0]. DecryptWords depends on exactly this order.
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, k);
    }
}

void DecryptWords(std::vector<std::uint32_t>& v, const std::array<std::uint32_t, 4>& k) {
    const std::size_t n = v.size();
    const std::uint32_t rounds = 6 + static_cast<std::uint32_t>(52 / n);
    // The value `sum` had in the last enciphering round. kDelta is odd, so stepping down by it
    // reaches zero after exactly `rounds` steps and not before, which lets the loops test `sum`
    // itself.
    std::uint32_t sum = rounds * kDelta;
    if (n == 1) {
        while (sum != 0) {
            v[0] -= Mx(sum, sum, ~sum, 0, (sum >> 2) & 3, k);
            sum -= kDelta;
        }
        return;
    }
    std::uint32_t y = v[0];
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        // Walks from the last word to the first, so that both neighbours hold the values they had
        // when EncryptWords changed this word.
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

}  // namespace

std::vector<std::uint8_t> CorvaneEncryption::Encrypt(std::span<const std::uint8_t> bytes, std::string_view key) {
    // The code below depends on this guard: an empty key never reaches 16 units by doubling, and a
    // buffer without words would make the round count divide by zero.
    if (bytes.empty() || key.empty()) return {bytes.begin(), bytes.end()};
    auto words = ToLongs(bytes);
    EncryptWords(words, PrepareKey(key));
    return ToBytes(words);
}

std::vector<std::uint8_t> CorvaneEncryption::Decrypt(std::span<const std::uint8_t> bytes, std::string_view key) {
    if (bytes.empty() || key.empty()) return {bytes.begin(), bytes.end()};
    auto words = ToLongs(bytes);
    DecryptWords(words, PrepareKey(key));
    return ToBytes(words);
}

std::string CorvaneEncryption::Encrypt(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty()) return std::string(text);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return Platform::Base64::Encode(Encrypt(std::span<const std::uint8_t>(bytes, text.size()), key));
}

std::string CorvaneEncryption::Decrypt(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty()) return std::string(text);
    const auto decoded = Platform::Base64::Decode(text);
    if (!decoded) throw std::invalid_argument("The input is not a valid Base-64 string.");
    const auto plain = Decrypt(std::span<const std::uint8_t>(*decoded), key);
    // A wrong key yields arbitrary bytes that need not be UTF-8, hence the pass through Sanitize
    // before they are returned as text.
    return Platform::Utf::Sanitize(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

}  // namespace Lanmere::Corvane::Tools
