#include "platform/runtime/Sha.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform::Sha {
namespace {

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

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha256(), bytes); }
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
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0xF]);
    }
    return out;
}

}  // namespace Platform::Sha
