#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// GZip (RFC 1952) over memory buffers, through zlib.
// Compress writes one member at the best-ratio level. Decompress reads the first member and stops at
// its end: whatever follows it (another member, padding, garbage) is ignored. Input that is not a
// gzip member, is cut short, or fails its CRC or length check gives std::nullopt.
namespace Platform::GZip {

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
// The bytes of a text (UTF-8).
std::vector<std::uint8_t> Compress(std::string_view text);

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes);

}  // namespace Platform::GZip
