/*
 * Compares the hash functions with known digests, for text and byte input, in hexadecimal and raw
 * form. The long table concentrates on message lengths where SHA-256 padding changes the number of
 * blocks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Sha.h"

namespace Platform::Sha {
namespace {

TEST(Sha, KnownDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha512Hex("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Lengths on both sides of the padding's boundaries (55/56 bytes, one and two blocks) and a
// message of many blocks.
TEST(Sha, Sha256AcrossBlockBoundaries) {
    // Padding needs at least 9 bytes, a marker and an 8-byte length. With 55 bytes that fills one
    // 64-byte block exactly; 56 bytes need a second. 119 and 120 repeat the step one block later.
    const std::pair<std::size_t, const char*> cases[] = {
        {55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {65, "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
        {119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {120, "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
        {1000, "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371"},
    };
    for (const auto& [length, digest] : cases) {
        std::vector<std::uint8_t> bytes(length);
        // The bytes run 3, 10, 17 and so on, wrapping at 256. As 7 is odd, the pattern repeats
        // only after 256 bytes, so blocks next to each other differ and a swapped or repeated one
        // changes the digest.
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        EXPECT_EQ(Sha256Hex(bytes), digest) << length << " bytes";
    }
    // A million bytes are exactly 15625 blocks, so the padding takes a block of its own.
    EXPECT_EQ(Sha256Hex(std::string(1'000'000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha, RawDigestMatchesHex) {
    const std::vector<std::uint8_t> bytes = {'a', 'b', 'c'};
    const auto digest = Sha256(bytes);
    // Stops the test before the first byte is read from a digest of the wrong size.
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest[0], 0xBA);
    EXPECT_EQ(ToHex(digest), Sha256Hex(bytes));
    EXPECT_EQ(Sha512(bytes).size(), 64u);
    EXPECT_EQ(Md5(bytes).size(), 16u);
}

}  // namespace
}  // namespace Platform::Sha
