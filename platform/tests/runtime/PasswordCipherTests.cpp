#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/PasswordCipher.h"
#include "platform/runtime/Sha.h"

namespace Platform::PasswordCipher {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(PasswordCipher, MatchesAKnownVector) {
    // "café au lait" under "secret" with salt 01..08: the salt, then AES-256-CBC with the key and IV
    // from PBKDF2-HMAC-SHA1 (1000 iterations), as OpenSSL's command line computes it.
    const std::vector<std::uint8_t> salt{1, 2, 3, 4, 5, 6, 7, 8};
    const auto sealed = Encrypt(Bytes("caf\xc3\xa9 au lait"), "secret", salt);
    EXPECT_EQ(Sha::ToHex(sealed), "010203040506070817d44c95f11a2f60d897299c36df7be6");
    EXPECT_EQ(Decrypt(sealed, "secret"), Bytes("caf\xc3\xa9 au lait"));
    EXPECT_THROW(Encrypt(Bytes("x"), "secret", std::vector<std::uint8_t>{1, 2, 3}), std::invalid_argument);
}

TEST(PasswordCipher, FreshSaltsAndRefusedInput) {
    const auto a = Encrypt(Bytes("same text"), "pw");
    const auto b = Encrypt(Bytes("same text"), "pw");
    EXPECT_NE(std::vector(a.begin(), a.begin() + SaltSize), std::vector(b.begin(), b.begin() + SaltSize));
    EXPECT_EQ(Decrypt(b, "pw"), Bytes("same text"));
    EXPECT_EQ(Encrypt({}, "pw").size(), SaltSize + 16);  // an empty text is one block of padding

    EXPECT_EQ(Decrypt(std::vector<std::uint8_t>(SaltSize + 15), "pw"), std::nullopt);  // not whole blocks
    EXPECT_EQ(Decrypt(std::vector<std::uint8_t>(SaltSize), "pw"), std::nullopt);
    // Without a message authentication code a changed last block is refused only when its padding
    // no longer holds (about 255 times in 256); it never gives back the original text.
    for (std::uint8_t mask = 1; mask != 0; mask = static_cast<std::uint8_t>(mask << 1)) {
        auto tampered = a;
        tampered.back() ^= mask;
        EXPECT_NE(Decrypt(tampered, "pw"), Bytes("same text")) << int{mask};
    }
}

}  // namespace
}  // namespace Platform::PasswordCipher
