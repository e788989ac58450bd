#pragma once

#include <string_view>

namespace Platform {

// The white space of the C locale: space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// `text` without the white space (IsAsciiSpace) at its start and end.
constexpr std::string_view TrimAsciiSpace(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace Platform
