#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::Tools::detail {

// The tolerant reader's tokens (SafeParser::Token has the same values).
enum class JsonToken : std::uint8_t {
    None = 0, CurlyOpen = 1, CurlyClose = 2, SquaredOpen = 3, SquaredClose = 4, Colon = 5, Comma = 6,
    String = 7, Number = 8, True = 9, False = 10, Null = 11,
};

// The tokenizer and tree builder behind SafeParser (see there for what it tolerates). The typed reader
// that fills records straight from the text walks the same tokens through the same functions, so
// both read a text alike.
//
// After NextToken the position stands on the token's first character for "{", "[", ":", a text and a
// number, and after the token for "}", "]", "," and the words.
class JsonReader {
public:
    static constexpr int MaxDepth = 512;

    explicit JsonReader(std::string_view text) : text_(text) {}

    JsonToken NextToken();
    // The value the token starts (null for a token that starts none).
    JsonObject ParseByToken(JsonToken token);
    JsonObject ParseValue() { return ParseByToken(NextToken()); }

    // Reads a text from the character after the current one to an unescaped double quote or the end
    // of the text, into `out` (replacing what it held).
    void ReadString(std::string& out);
    // Steps over the current character (the "{", "[" or ":" a token stands on).
    void Skip() { ++pos_; }

    // Counts one level of nesting; deeper than MaxDepth is the parse failure.
    void Enter();
    void Leave() { --depth_; }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t WhitespaceLength(std::size_t at) const;
    bool IsWordBreak(std::size_t at) const;
    void EatWhitespace();
    std::string_view NextWord();

    JsonObject ParseObject();
    JsonObject ParseArray();
    JsonObject ParseNumber();
    char32_t ReadHexUnit();

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // The members and elements of the objects and arrays being read, innermost last: a container is
    // made at its closing bracket with exactly its own size.
    std::vector<JsonMap::Entry> members_;
    std::vector<JsonObject> elements_;
};

}  // namespace Lanmere::Corvane::Tools::detail
