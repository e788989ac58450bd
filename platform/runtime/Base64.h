#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and "=" padding, as the system's base
// library writes it: no line breaks. Decoding skips space, tab, CR and LF anywhere (the base library
// does too) and refuses everything else that is malformed: other characters, a length that is not a
// multiple of four, padding anywhere but at the end or more than two "=".
namespace Platform::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// The bytes of a text (UTF-8).
std::string Encode(std::string_view text);

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Platform::Base64
