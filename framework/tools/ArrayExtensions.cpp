/*
 * Shortens UTF-8 text by whole code points, so a multi-byte character is never split.
 */
#include "framework/tools/ArrayExtensions.h"

namespace Lanmere::Tandrel::Tools {

std::string ArrayExtensions::CutFromEnd(std::string_view text, std::int32_t count) {
    if (text.empty()) return std::string();
    // Byte offsets of the code points (UTF-8 lead bytes).
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    if (count < 0 || static_cast<std::size_t>(count) > starts.size()) {
        throw std::out_of_range("Length cannot be less than zero or more than the text's length.");
    }
    const std::size_t keep = starts.size() - static_cast<std::size_t>(count);
    // Cutting 1 from a one-byte letter followed by a two-byte one keeps 1 start and ends at byte
    // 1. A count of zero has no start to look up, hence the full size.
    const std::size_t bytes = keep == starts.size() ? text.size() : starts[keep];
    return std::string(text.substr(0, bytes));
}

}  // namespace Lanmere::Tandrel::Tools
