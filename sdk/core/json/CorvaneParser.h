#pragma once

#include <string_view>

namespace Lanmere::Corvane::Tools {

// Compares version texts such as "1.2", "1.10", "1.0b2".
class CorvaneParser {
public:
    // Negative when version1 is older, 0 when they count as the same, positive when newer. The texts
    // are split at "." (empty parts dropped, a missing part counts as "0"); the first position whose
    // parts differ as texts decides, by leading number, then letters (none beats some; otherwise
    // compared ignoring case), then trailing number. A null-like text (empty or blank) gives 0.
    // "1.2" < "1.10", "2.0" = "2", "1.0" > "1.0b", "1.0b2" < "1.0b10".
    static int CompareVersions(std::string_view version1, std::string_view version2);
};

}  // namespace Lanmere::Corvane::Tools
