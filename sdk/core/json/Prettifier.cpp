#include "sdk/core/json/Prettifier.h"

#include "sdk/core/json/detail/EscapedQuote.h"

namespace Lanmere::Corvane::Tools {

std::string Prettifier::Execute(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    bool inString = false;
    int indent = 0;
    const auto newLine = [&out, &indent] {
        out += '\n';
        for (int i = 0; i < indent; ++i) out += '\t';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '"':
                out += c;
                if (!detail::IsEscapedQuote(text, i)) inString = !inString;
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
                    ++indent;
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
    }
    return out;
}

}  // namespace Lanmere::Corvane::Tools
