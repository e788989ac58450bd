#pragma once

#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {

// Re-indents JSON text character by character, without parsing it: outside strings a line feed and
// tabs follow "{", "[" and ",", a line feed and tabs precede "}" and "]", a space follows ":".
// {"a":1,"b":[True]} becomes {\n\t"a": 1,\n\t"b": [\n\t\tTrue\n\t]\n}; "{}" becomes "{\n\t\n}".
class Prettifier {
public:
    static std::string Execute(std::string_view text);
};

}  // namespace Lanmere::Corvane::Tools
