#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::Tools {

// The tolerant JSON reader: one value read from the start of a UTF-8 text, the characters after it
// never looked at. It also reads what the SDK writer makes ("True"/"False") and bends rather than
// breaks on malformed parts: an unknown word, a stray colon in an array or a missing colon after a
// key reads as null (for the whole array or object), doubled commas are skipped, numbers that do
// not parse are 0, an unterminated text ends at the end. It fails (JsonException) only where it
// needs a token and the text has no character left ("[1,2"), on a \u escape that is cut short or not
// hexadecimal, and on nesting deeper than MaxDepth (so outside input cannot exhaust the stack).
class SafeParser {
public:
    enum class Token : std::uint8_t {
        None = 0, CurlyOpen = 1, CurlyClose = 2, SquaredOpen = 3, SquaredClose = 4, Colon = 5, Comma = 6,
        String = 7, Number = 8, True = 9, False = 10, Null = 11,
    };

    static constexpr int MaxDepth = 512;

    // Null for an empty text; else the first value of the text.
    static JsonObject Execute(std::string_view text);
};

}  // namespace Lanmere::Corvane::Tools
