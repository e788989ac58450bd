#pragma once

#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {

// The SDK's own screen texts (consent popups and dialogs) by key. This build carries the English
// table alone, which is what a device language without a table of its own gets; a key the table
// does not know yields the key itself. Any thread.
class InternalLocalization {
public:
    InternalLocalization() = delete;

    static std::string GetText(std::string_view key);
};

}  // namespace Lanmere::Corvane::Tools
