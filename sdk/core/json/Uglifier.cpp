/*
 * Copies the text in one pass, flipping a flag at each unescaped quote, so blanks inside keys and
 * values survive.
 */
#include "sdk/core/json/Uglifier.h"

#include "sdk/core/json/detail/EscapedQuote.h"

namespace Lanmere::Corvane::Tools {

std::string Uglifier::Execute(std::string_view text) {
    std::string out;
    // Characters are only dropped, so the input's size is enough room.
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (!detail::IsEscapedQuote(text, i)) inString = !inString;
        } else if (!inString && (c == ' ' || c == '\t' || c == '\n')) {
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace Lanmere::Corvane::Tools
