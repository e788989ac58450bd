#pragma once

#include <cstddef>
#include <string_view>

namespace Lanmere::Corvane::Tools::detail {

// Whether the double quote at `at` is escaped: an odd number of backslashes stands right before it.
inline bool IsEscapedQuote(std::string_view text, std::size_t at) {
    std::size_t backslashes = 0;
    while (backslashes < at && text[at - 1 - backslashes] == '\\') ++backslashes;
    return backslashes % 2 == 1;
}

}  // namespace Lanmere::Corvane::Tools::detail
