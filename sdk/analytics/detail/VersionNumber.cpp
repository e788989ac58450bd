/*
 * Turns dotted texts into comparable numbers, strictly through Parse or leniently through
 * CompareCommonComponents. Both cut the text with Split, whose pieces are views into the caller's
 * text. Compare works on the parsed form, where components the text lacks keep their initial -1.
 */
#include "sdk/analytics/detail/VersionNumber.h"

#include <vector>

#include "platform/runtime/NumberText.h"

namespace Lanmere::Corvane::GameData::Internal::detail {
namespace {

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return pieces;
        start = dot + 1;
    }
}

// Shuts out signs and blanks, which the integer parser would accept, so a parsed component is at
// least 0 and cannot be mistaken for the -1 of a missing one.
bool AllDigits(std::string_view piece) {
    if (piece.empty()) return false;
    for (const char c : piece) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    const auto pieces = Split(text);
    if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
    VersionNumber version;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!AllDigits(pieces[i])) return std::nullopt;
        const auto value = Platform::NumberText::TryParseInt32(pieces[i]);
        // Digits alone can still overflow 32 bits: "1.3000000000" ends here.
        if (!value) return std::nullopt;
        version.components_[i] = *value;
    }
    return version;
}

int VersionNumber::Compare(const VersionNumber& other) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i] != other.components_[i]) return components_[i] < other.components_[i] ? -1 : 1;
    }
    return 0;
}

// Stops at the first difference, so "2.x" against "1.y" gives 1 without parsing the later pieces;
// "1.2" against "1.2.5" gives 0.
std::optional<int> VersionNumber::CompareCommonComponents(std::string_view a, std::string_view b) {
    const auto x = Split(a);
    const auto y = Split(b);
    const std::size_t common = x.size() < y.size() ? x.size() : y.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto left = Platform::NumberText::TryParseInt32(x[i]);
        const auto right = Platform::NumberText::TryParseInt32(y[i]);
        if (!left || !right) return std::nullopt;
        if (*left != *right) return *left < *right ? -1 : 1;
    }
    return 0;
}

}  // namespace Lanmere::Corvane::GameData::Internal::detail
