/*
 * Turns bytes and text into SHA-256, SHA-512 and MD5 digests, raw or as lower-case hex. SHA-256
 * goes through a local streaming state: input is gathered into 64-byte blocks, each block is
 * folded into eight 32-bit words, and finishing sends the padding down the same path. The other
 * two share one libcrypto call whose failure is thrown as an exception. The text and hex forms are
 * thin wrappers that view the string as bytes and spell out the raw digest.
 */
#include "platform/runtime/Sha.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace Platform::Sha {
namespace {

// SHA-256 is computed here rather than by libcrypto: the game digests data-domain names at every
// start, and libcrypto's first digest sets up its whole algorithm registry and configuration (about
// 2 ms), which nothing else needs at start-up.
class Sha256State {
public:
    // Between calls buffered_ stays below 64, because a block that fills up is compressed at once.
    void Update(const std::uint8_t* bytes, std::size_t size) {
        total_ += size;
        // An unfinished block is topped up first, since blocks must be compressed in message
        // order. With 60 bytes held and 10 arriving, 4 complete the block and the other 6 start
        // the next one.
        if (buffered_ > 0) {
            const std::size_t take = std::min(size, block_.size() - buffered_);
            std::memcpy(block_.data() + buffered_, bytes, take);
            buffered_ += take;
            bytes += take;
            size -= take;
            // The input ran out before the block was full. Falling through would set buffered_ to
            // the remaining size, zero, and lose the bytes held so far.
            if (buffered_ < block_.size()) return;
            Compress(block_.data());
            buffered_ = 0;
        }
        // Whole blocks are compressed straight from the caller's memory; the tail under 64 bytes
        // is copied for later.
        for (; size >= block_.size(); bytes += block_.size(), size -= block_.size()) Compress(bytes);
        std::memcpy(block_.data(), bytes, size);
        buffered_ = size;
    }

    // Uses the state up: the padding goes through Update, so anything added afterwards would be
    // digested behind it.
    std::vector<std::uint8_t> Finish() {
        // The message, a 1 bit, zeros to 56 bytes past a block boundary, the bit length big-endian.
        const std::uint64_t bits = total_ * 8;
        // The bit length had to be taken before this point, because the padding also adds to
        // total_.
        static constexpr std::uint8_t One = 0x80;
        static constexpr std::array<std::uint8_t, 64> Zeros{};
        Update(&One, 1);
        // buffered_ already counts the 0x80 byte. A 3-byte message holds 4, so 52 zeros reach 56;
        // a 60-byte message holds 61, so 59 zeros finish this block and run 56 bytes into the
        // next. The largest count is 63, within Zeros.
        Update(Zeros.data(), (buffered_ <= 56 ? 56 : 120) - buffered_);
        std::array<std::uint8_t, 8> length{};
        for (int i = 0; i < 8; ++i) length[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        // These eight bytes fill the block exactly, so this call runs the last Compress and hash_
        // is final.
        Update(length.data(), length.size());
        std::vector<std::uint8_t> out(32);
        // Words are written high byte first whatever the machine's byte order: byte 5 is hash_[1]
        // >> 16.
        for (std::size_t i = 0; i < 32; ++i) out[i] = static_cast<std::uint8_t>(hash_[i / 4] >> (24 - 8 * (i % 4)));
        return out;
    }

private:
    // n must be from 1 to 31; zero would shift by the full 32 bits, which is undefined.
    static std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    void Compress(const std::uint8_t* block) {
        static constexpr std::array<std::uint32_t, 64> K{
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            // Building each word from single bytes gives the same value on any byte order and lets
            // block point to an unaligned address.
            w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                   std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
        }
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // The rounds work on a copy, because the words from before this block are needed again at
        // the end.
        std::array<std::uint32_t, 8> v = hash_;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + K[i] + w[i];
            const std::uint32_t s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            // The right side is built completely from the old words before it is assigned, so the
            // shift by one place needs no temporaries.
            v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (std::size_t i = 0; i < 8; ++i) hash_[i] += v[i];
    }

    // The standard's starting words. Nothing resets them, so a state serves one message.
    std::array<std::uint32_t, 8> hash_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t buffered_ = 0;
    std::uint64_t total_ = 0;
};

// Sizes the buffer from the algorithm, 64 bytes for SHA-512 and 16 for MD5, then trims it to the
// length the library reports.
std::vector<std::uint8_t> Digest(const EVP_MD* type, std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out(std::size_t(EVP_MD_get_size(type)));
    unsigned int length = 0;
    // EVP_Digest fails only when the library cannot allocate or the algorithm is unavailable.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, type, nullptr) != 1) {
        throw std::runtime_error("message digest failed");
    }
    out.resize(length);
    return out;
}

// A borrowed view: the result is valid as long as the text's own storage.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> bytes) {
    Sha256State state;
    state.Update(bytes.data(), bytes.size());
    return state.Finish();
}
std::vector<std::uint8_t> Sha512(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha512(), bytes); }
std::vector<std::uint8_t> Md5(std::span<const std::uint8_t> bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return ToHex(Sha256(bytes)); }
std::string Sha256Hex(std::string_view text) { return ToHex(Sha256(Bytes(text))); }
std::string Sha512Hex(std::span<const std::uint8_t> bytes) { return ToHex(Sha512(bytes)); }
std::string Sha512Hex(std::string_view text) { return ToHex(Sha512(Bytes(text))); }
std::string Md5Hex(std::span<const std::uint8_t> bytes) { return ToHex(Md5(bytes)); }
std::string Md5Hex(std::string_view text) { return ToHex(Md5(Bytes(text))); }

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High half first, so 0x0A becomes "0a" with its leading zero.
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0xF]);
    }
    return out;
}

}  // namespace Platform::Sha
