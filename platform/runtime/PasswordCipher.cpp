/*
 * Encrypts and decrypts whole buffers with a key and IV that are derived anew from password and
 * salt on each call. Encrypt stores the salt in front of the ciphertext, and Decrypt reads it from
 * there to repeat the same derivation. Library failures throw, while input that does not decrypt
 * gives std::nullopt.
 */
#include "platform/runtime/PasswordCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Platform::PasswordCipher {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t IvSize = 16;
constexpr std::size_t BlockSize = 16;

struct KeyAndIv {
    // One buffer because a single derivation call fills all 48 bytes: the key is bytes 0 to 31,
    // the IV bytes 32 to 47. Changing this order would make existing data unreadable.
    std::array<unsigned char, KeySize + IvSize> bytes{};
    const unsigned char* Key() const { return bytes.data(); }
    const unsigned char* Iv() const { return bytes.data() + KeySize; }
};

KeyAndIv Derive(std::string_view password, std::span<const std::uint8_t> salt) {
    KeyAndIv derived;
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), Iterations, static_cast<int>(derived.bytes.size()),
                               derived.bytes.data()) != 1) {
        throw std::runtime_error("key derivation failed");
    }
    return derived;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context on every way out, including the throws in Encrypt and
// Decrypt.
CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("cipher context allocation failed");
    return context;
}

}  // namespace

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::string_view password) {
    std::array<std::uint8_t, SaltSize> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("random salt failed");
    return Encrypt(bytes, password, salt);
}

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::string_view password,
                                  std::span<const std::uint8_t> salt) {
    if (salt.size() != SaltSize) throw std::invalid_argument("the salt must be 8 bytes");
    const KeyAndIv derived = Derive(password, salt);
    auto context = NewContext();
    std::vector<std::uint8_t> out(salt.begin(), salt.end());
    // Padding adds 1 to 16 bytes, so one extra block is enough room. For 20 input bytes this
    // reserves 44, of which 40 remain after the final resize: 8 of salt and 32 of ciphertext.
    out.resize(SaltSize + bytes.size() + BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, derived.Key(), derived.Iv()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + SaltSize, &written, bytes.data(), static_cast<int>(bytes.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + SaltSize + written, &last) != 1) {
        throw std::runtime_error("encryption failed");
    }
    out.resize(SaltSize + static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes, std::string_view password) {
    // Even empty plaintext encrypts to one full padding block, so 24 bytes is the shortest
    // possible input.
    if (bytes.size() < SaltSize + BlockSize || (bytes.size() - SaltSize) % BlockSize != 0) return std::nullopt;
    const auto salt = bytes.first(SaltSize);
    const auto cipher = bytes.subspan(SaltSize);
    const KeyAndIv derived = Derive(password, salt);
    auto context = NewContext();
    std::vector<std::uint8_t> out(cipher.size() + BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, derived.Key(), derived.Iv()) != 1 ||
        EVP_DecryptUpdate(context.get(), out.data(), &written, cipher.data(), static_cast<int>(cipher.size())) != 1) {
        throw std::runtime_error("decryption failed");
    }
    // The last block is held back until this call, which checks and removes its padding. Failure
    // here is an expected result of a wrong password, so it is returned and not thrown.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace Platform::PasswordCipher
