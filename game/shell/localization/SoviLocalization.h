#pragma once

#include <string>
#include <string_view>

namespace Game {

// The game's own text look-up over the SDK's text tables. For testers it can show a missing text's
// key instead of "%@": only while admin mode is on and DebugMode is set (the admin panel switches
// it). Process-wide; main thread only.
class SoviLocalization {
public:
    SoviLocalization() = delete;

    static constexpr std::string_view NON_EXISTENT_TEXT = "%@";

    static inline bool DebugMode = false;

    // The key's text in the current language; for a missing key "%@", or the key itself while admin
    // mode and DebugMode are both on.
    static std::string GetText(std::string_view key);
};

}  // namespace Game
