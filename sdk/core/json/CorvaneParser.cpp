#include "sdk/core/json/CorvaneParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/AsciiText.h"

namespace Lanmere::Corvane::Tools {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        if (end > start) parts.push_back(text.substr(start, end - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// A part read as a leading number, a run of letters and a trailing number.
struct Part {
    std::int64_t leading = 0;
    std::string letters;
    std::int64_t trailing = 0;
};

std::int64_t ParseNumber(const std::string& digits) {
    std::int32_t value = 0;   // a number that does not fit a 32-bit integer counts as 0
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? value : 0;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The match of ^(\d*).*?([a-zA-Z]*).*?(\d*)$ worked out directly, in one pass and without
// recursion, so that a very long version text cannot exhaust the stack: the leading digits, the
// letters right after them, and the digits that end the part. As in the pattern, "." crosses no line
// feed and "$" also matches before a final line feed, so a part with any other line feed has no match.
Part ReadPart(std::string_view text) {
    Part part;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (text.find('\n') != std::string_view::npos) return part;
    std::size_t digitsEnd = 0;
    while (digitsEnd < text.size() && Platform::IsAsciiDigit(text[digitsEnd])) ++digitsEnd;
    std::size_t lettersEnd = digitsEnd;
    while (lettersEnd < text.size() && IsLetter(text[lettersEnd])) ++lettersEnd;
    std::size_t trailingStart = text.size();
    while (trailingStart > lettersEnd && Platform::IsAsciiDigit(text[trailingStart - 1])) --trailingStart;
    part.leading = ParseNumber(std::string(text.substr(0, digitsEnd)));
    part.letters = std::string(text.substr(digitsEnd, lettersEnd - digitsEnd));
    part.trailing = ParseNumber(std::string(text.substr(trailingStart)));
    return part;
}

int Sign(std::int64_t value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareIgnoringCase(const std::string& a, const std::string& b) {
    const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int d = upper(static_cast<unsigned char>(a[i])) - upper(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    return Sign(static_cast<std::int64_t>(a.size()) - static_cast<std::int64_t>(b.size()));
}

}  // namespace

int CorvaneParser::CompareVersions(std::string_view version1, std::string_view version2) {
    if (IsBlank(version1) || IsBlank(version2)) return 0;
    const auto parts1 = SplitParts(version1);
    const auto parts2 = SplitParts(version2);
    const std::size_t count = std::max(parts1.size(), parts2.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view a = i < parts1.size() ? parts1[i] : "0";
        const std::string_view b = i < parts2.size() ? parts2[i] : "0";
        if (a == b) continue;
        const Part first = ReadPart(a);
        const Part second = ReadPart(b);
        // Differences are reduced to their sign so that large numbers cannot overflow.
        if (first.leading != second.leading) return Sign(first.leading - second.leading);
        if (first.letters != second.letters) {
            if (first.letters.empty()) return 1;
            if (second.letters.empty()) return -1;
            return CompareIgnoringCase(first.letters, second.letters);
        }
        return Sign(first.trailing - second.trailing);
    }
    return 0;
}

}  // namespace Lanmere::Corvane::Tools
