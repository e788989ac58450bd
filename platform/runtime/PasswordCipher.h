#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Password-based encryption of byte buffers through OpenSSL's libcrypto: AES-256 in CBC mode with
// PKCS#7 padding, key and IV derived from the password (its UTF-8 bytes) and a salt by
// PBKDF2-HMAC-SHA1 with 1000 iterations; the first 32 bytes of the derived stream are the key, the
// next 16 the IV. The output is the 8 salt bytes followed by the ciphertext. There is no message
// authentication: a changed file may decrypt to garbage instead of failing, so this keeps casual
// readers out, not attackers; nothing secret belongs in it.
namespace Platform::PasswordCipher {

inline constexpr std::size_t SaltSize = 8;
inline constexpr int Iterations = 1000;

// With a fresh salt from the cryptographic random generator.
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::string_view password);
// With the given salt (SaltSize bytes; other sizes throw std::invalid_argument), for known vectors.
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::string_view password,
                                  std::span<const std::uint8_t> salt);
// std::nullopt when the input is shorter than a salt and one block, is not whole blocks, or its
// padding is wrong (which a wrong password usually gives).
std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes, std::string_view password);

}  // namespace Platform::PasswordCipher
