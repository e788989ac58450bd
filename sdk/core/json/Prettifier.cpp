#include "sdk/core/json/Prettifier.h"

#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/SafeParser.h"

namespace Lanmere::Corvane::Tools {

std::string Prettifier::Execute(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    bool inString = false;
    std::size_t backslashes = 0;   // the run of backslashes right before the current character
    int indent = 0;
    const auto newLine = [&out, &indent] {
        out += '\n';
        if (indent > 0) out.append(static_cast<std::size_t>(indent), '\t');
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '"':
                out += c;
                if (backslashes % 2 == 0) inString = !inString;
                break;
            case ',':
                out += c;
                if (!inString) newLine();
                break;
            case ':':
                out += c;
                if (!inString) out += ' ';
                break;
            case '{':
            case '[':
                out += c;
                if (!inString) {
                    // Every line repeats the indent, so an unbounded depth would make the output grow
                    // with its square: deeper than the reader goes is refused like the reader does.
                    if (++indent > SafeParser::MaxDepth) throw JsonException("JSON prettify failure: nesting too deep");
                    newLine();
                }
                break;
            case '}':
            case ']':
                if (!inString) {
                    --indent;
                    newLine();
                }
                out += c;
                break;
            default:
                out += c;
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return out;
}

}  // namespace Lanmere::Corvane::Tools
