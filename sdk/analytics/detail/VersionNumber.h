#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Lanmere::Corvane::GameData::Internal::detail {

// A dotted version number of two to four non-negative whole components ("1.4", "1.9.5", "2.0.0.7"),
// compared component by component, a missing component counting below 0 (so 1.2 < 1.2.0).
class VersionNumber {
public:
    static std::optional<VersionNumber> Parse(std::string_view text);

    // Negative, 0 or positive as this is smaller than, equal to or greater than `other`.
    int Compare(const VersionNumber& other) const;

    // For texts that are not both dotted versions: the components both have, read as 32-bit whole
    // numbers (blanks and a sign allowed), the first that differs decides; none when one of them is
    // not a whole number.
    static std::optional<int> CompareCommonComponents(std::string_view a, std::string_view b);

private:
    std::array<std::int32_t, 4> components_{-1, -1, -1, -1};
};

}  // namespace Lanmere::Corvane::GameData::Internal::detail
