/*
 * Checks the encryption helper in its byte form and its text form, where the sealed data is
 * Base64. The tests cover fixed outputs, padding to four-byte words, round trips, empty input and
 * the way a key text becomes sixteen key bytes.
 */
#include "sdk/core/security/CorvaneEncryption.h"

#include <gtest/gtest.h>

#include "platform/runtime/Sha.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CorvaneEncryption, MatchesTheReferenceVectors) {
    const std::vector<std::uint8_t> zeros(8, 0);
    EXPECT_EQ(Platform::Sha::ToHex(CorvaneEncryption::Encrypt(zeros, std::string(16, '\0'))), "ab043705808c5d57");
    EXPECT_EQ(Platform::Sha::ToHex(CorvaneEncryption::Encrypt(Bytes("ABCDEFGH"), "0123456789abcdef")), "73d6eedad4cae566");
    // The five bytes of "hello" are padded to 8, and 8 bytes make 12 Base64 characters.
    EXPECT_EQ(CorvaneEncryption::Encrypt(std::string_view("hello"), std::string_view("key")), "DczPu/4qDQo=");
}

TEST(CorvaneEncryption, PadsToWholeWordsAndKeepsThePadding) {
    // Five bytes round up to eight. Decryption returns the three zero bytes too, so a caller who
    // needs the exact length must keep it separately.
    const auto sealed = CorvaneEncryption::Encrypt(Bytes("12345"), "key");
    ASSERT_EQ(sealed.size(), 8u);
    EXPECT_EQ(CorvaneEncryption::Decrypt(sealed, "key"), (std::vector<std::uint8_t>{'1', '2', '3', '4', '5', 0, 0, 0}));
    // The explicit length 8 keeps the trailing zeros, which a plain literal would lose at the
    // first one.
    EXPECT_EQ(CorvaneEncryption::Decrypt(std::string_view("DczPu/4qDQo="), std::string_view("key")),
              std::string("hello\0\0\0", 8));
}

TEST(CorvaneEncryption, DecryptInvertsEncryptForEveryLength) {
    for (std::size_t length : {1u, 3u, 4u, 8u, 12u, 20u, 108u, 212u, 1000u}) {
        std::vector<std::uint8_t> data(length);
        // The cast wraps at 256, which varies the pattern: index 7 gives 270, stored as 14.
        for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
        const auto sealed = CorvaneEncryption::Encrypt(data, "CRVdomain");
        // Integer division rounds up to a multiple of four: 1 becomes 4, 3 becomes 4 and 20 stays
        // 20.
        ASSERT_EQ(sealed.size(), (length + 3) / 4 * 4);
        EXPECT_NE(sealed, data);
        auto opened = CorvaneEncryption::Decrypt(sealed, "CRVdomain");
        // Cuts off the zero padding, which would otherwise make the comparison fail for lengths 1
        // and 3.
        opened.resize(length);
        EXPECT_EQ(opened, data) << length;
    }
}

TEST(CorvaneEncryption, EmptyKeyOrDataComesBackUnchanged) {
    EXPECT_EQ(CorvaneEncryption::Encrypt(Bytes("clear"), ""), Bytes("clear"));
    EXPECT_TRUE(CorvaneEncryption::Encrypt(std::vector<std::uint8_t>(), "key").empty());
    EXPECT_EQ(CorvaneEncryption::Encrypt(std::string_view(""), std::string_view("key")), "");
    EXPECT_EQ(CorvaneEncryption::Decrypt(std::string_view("abc"), std::string_view("")), "abc");
    // Text that is not Base64 is reported by an exception, not by an empty result.
    EXPECT_THROW(CorvaneEncryption::Decrypt(std::string_view("not base64!"), std::string_view("key")), std::invalid_argument);
}

TEST(CorvaneEncryption, KeyIsTheFirstSixteenUnitsOfTheDoubledText) {
    const auto data = Bytes("ABCDEFGH");
    // Doubling: "k" is "kkkkkkkkkkkkkkkk"; "abc" is "abcabcabcabcabca" (3 → 6 → 12 → 24, then cut).
    EXPECT_EQ(CorvaneEncryption::Encrypt(data, "k"), CorvaneEncryption::Encrypt(data, std::string(16, 'k')));
    EXPECT_EQ(CorvaneEncryption::Encrypt(data, "abc"), CorvaneEncryption::Encrypt(data, "abcabcabcabcabca"));
    EXPECT_EQ(CorvaneEncryption::Encrypt(data, "0123456789abcdefXYZ"), CorvaneEncryption::Encrypt(data, "0123456789abcdef"));
    // Sixteen letters é are 32 UTF-8 bytes: only the first 16 bytes count.
    std::string accents;
    for (int i = 0; i < 16; ++i) accents += "\xC3\xA9";
    // The cut at 16 bytes keeps eight two-byte letters, so whatever follows them, here "zzzz",
    // does not change the key.
    EXPECT_EQ(CorvaneEncryption::Encrypt(data, accents), CorvaneEncryption::Encrypt(data, accents.substr(0, 16) + "zzzz"));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
