#pragma once

#include <cstddef>
#include <cstdint>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/detail/JsonArena.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    explicit JsonReader(std::string_view text) : text_(text), arena_(text, pos_) {}

    // The structural characters and numbers are told at once; white space, words and the end of the
    // text take the longer way.
    JsonToken NextToken() {
        if (pos_ < text_.size()) {
            switch (text_[pos_]) {
                case '{': return JsonToken::CurlyOpen;
                case '}': ++pos_; return JsonToken::CurlyClose;
                case '[': return JsonToken::SquaredOpen;
                case ']': ++pos_; return JsonToken::SquaredClose;
                case ',': ++pos_; return JsonToken::Comma;
                case '"': return JsonToken::String;
                case ':': return JsonToken::Colon;
                case '-': case '0': case '1': case '2': case '3': case '4':
                case '5': case '6': case '7': case '8': case '9': return JsonToken::Number;
                default: break;
            }
        }
        return NextTokenAfterSpace();
    }
    // The value the token starts (null for a token that starts none).
    JsonObject ParseByToken(JsonToken token);
    JsonObject ParseValue() { return ParseByToken(NextToken()); }

    // Reads a text from the character after the current one to an unescaped double quote or the end
    // of the text, into `out` (replacing what it held).
    void ReadString(std::string& out) {
        // A text without escapes is taken whole; any other goes character by character.
        std::string_view plain;
        if (ReadPlainString(plain)) {
            out.assign(plain.data(), plain.size());
            return;
        }
        ReadEscapedString(out);
    }
    // At a text token: when the text has no escape and is closed, the text itself (a view into the
    // JSON text) and true, the position after it; otherwise false, the position unchanged.
    bool ReadPlainString(std::string_view& out) {
        const std::size_t at = StringStop(text_.data(), pos_ + 1, text_.size());
        if (at < text_.size() && text_[at] == '"') {
            out = text_.substr(pos_ + 1, at - pos_ - 1);
            pos_ = at + 1;
            return true;
        }
        return false;
    }
    // At a number token: reads a plain integer (what ParseNumber reads as that integer) and returns
    // true; any other number is left unread (false).
    bool ReadPlainInteger(std::int64_t& value);
    // A quick count of the elements of the array whose "[" the position stands on, for reserving room
    // (a hint only: it does not read the elements the way the reader does); 0 when the array does not
    // close within `maxBytes` of text.
    std::size_t CountElements(std::size_t maxBytes = std::string_view::npos) const;
    // Steps over the current character (the "{", "[" or ":" a token stands on).
    void Skip() { ++pos_; }
    // Whether the current character is `c` (false at the end of the text).
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    // The text from the current character on, and a step over `count` of its characters.
    std::string_view Remaining() const { return text_.substr(pos_); }
    void Advance(std::size_t count) { pos_ += count; }

    // Counts one level of nesting; deeper than MaxDepth is the parse failure.
    void Enter();
    void Leave() { --depth_; }

private:
    // The position of the first double quote or backslash from `at` on, or `size`: sixteen bytes at a
    // time where the processor has SSE2, then eight at a time, then one.
    static std::size_t StringStop(const char* data, std::size_t at, std::size_t size) {
#if defined(__SSE2__)
        const __m128i quotes = _mm_set1_epi8('"'), slashes = _mm_set1_epi8('\\');
        for (; at + 16 <= size; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, slashes)));
            if (found != 0) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
            for (std::uint64_t bytes = 0; at + 8 <= size; at += 8) {
                std::memcpy(&bytes, data + at, 8);
                // The lowest marked byte is the first match (marks above it may be false ones).
                const std::uint64_t quotes = bytes ^ (ones * '"'), slashes = bytes ^ (ones * '\\');
                const std::uint64_t found = (((quotes - ones) & ~quotes) | ((slashes - ones) & ~slashes)) & highs;
                if (found != 0) return at + static_cast<std::size_t>(__builtin_ctzll(found) / 8);
            }
        }
        while (at < size && data[at] != '"' && data[at] != '\\') ++at;
        return at;
    }

    JsonToken NextTokenAfterSpace();
    void ReadEscapedString(std::string& out);
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t WhitespaceLength(std::size_t at) const;
    bool IsWordBreak(std::size_t at) const;
    void EatWhitespace();
    std::string_view NextWord();

    JsonObject ParseObject();
    // A member's name read like ReadString.
    JsonKey ReadKey();
    JsonObject ParseArray();
    JsonObject ParseNumber();
    char32_t ReadHexUnit();

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // The members and elements of the objects and arrays being read, innermost last: a container is
    // made at its closing bracket with exactly its own size.
    std::vector<JsonMember> members_;
    std::vector<JsonObject> elements_;
    // The last text with escapes read for the tree, before it is copied into its value or name.
    std::string escaped_;
    // Where the tree's lists, maps, long texts and long names are made.
    JsonArena arena_;
};

}  // namespace Lanmere::Corvane::Tools::detail
