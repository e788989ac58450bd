#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Message digests: SHA-256 (our own), SHA-512 and MD5 (OpenSSL's libcrypto) (MD5 only where a peer
// expects it; it is no protection against tampering). Raw digests are byte buffers, hex forms are
// lower case. The text overloads digest the text's UTF-8 bytes.
namespace Platform::Sha {

std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Sha512(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Md5(std::span<const std::uint8_t> bytes);

std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view text);
std::string Sha512Hex(std::span<const std::uint8_t> bytes);
std::string Sha512Hex(std::string_view text);
std::string Md5Hex(std::span<const std::uint8_t> bytes);
std::string Md5Hex(std::string_view text);

// Lower-case hex of any bytes: two digits per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Sha
