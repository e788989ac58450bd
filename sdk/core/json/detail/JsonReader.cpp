#include "sdk/core/json/detail/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "platform/runtime/AsciiText.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

using Token = JsonToken;

[[noreturn]] void Fail(const char* what) { throw JsonException(std::string("JSON parse failure: ") + what); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What a byte can be between tokens: part of a word, a word break (a bracket, comma, colon, quote or
// ASCII white space), or the first byte of what may be a non-ASCII white-space character.
enum CharClass : std::uint8_t { kWord = 0, kBreak = 1, kMaybeSpace = 2 };

constexpr auto kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const unsigned char c : {'{', '}', '[', ']', ',', ':', '"', ' ', '\t', '\n', '\v', '\f', '\r'}) classes[c] = kBreak;
    for (const unsigned char c : {0xC2, 0xE1, 0xE2, 0xE3}) classes[c] = kMaybeSpace;
    return classes;
}();

// Text of \u escapes arrives in UTF-16 code units; pairs are joined, a lone half becomes U+FFFD.
class UnitSink {
public:
    explicit UnitSink(std::string& out) : out_(out) {}
    void Unit(char32_t unit) {
        if (high_ != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                Platform::Utf::AppendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
                high_ = 0;
                return;
            }
            Flush();
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) { high_ = unit; return; }
        Platform::Utf::AppendUtf8(out_, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    void Flush() {
        if (high_ != 0) {
            Platform::Utf::AppendUtf8(out_, 0xFFFD);
            high_ = 0;
        }
    }

private:
    std::string& out_;
    char32_t high_ = 0;
};

// The number forms plain JSON writes, read without the general number scanner: an optional "-" and up
// to 18 digits (always within 64 bits; ReadPlainInteger), and digits with a fraction and/or an
// exponent. Both give what the general scanner gives for them; anything else goes to it.
bool IsPlainFloat(std::string_view word) {
    std::size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < word.size() && Platform::IsAsciiDigit(word[i])) ++i;
        return i > from;
    };
    if (!digits()) return false;
    if (i < word.size() && word[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == word.size();
}

// One object or array being read: whatever way it ends, what it put on the stack leaves it and the
// depth is restored. A stack that a large container left mostly empty gives its room back, so the
// rest of the parse does not hold it beside the tree.
template <class Stack>
struct Nesting {
    static constexpr std::size_t kLargeBytes = 1024, kKeptBytes = 256;

    JsonReader& reader;
    Stack& stack;
    std::size_t first;
    ~Nesting() {
        stack.resize(first);
        if (stack.capacity() * sizeof(stack[0]) > kLargeBytes && first < stack.capacity() / 4) {
            try {
                Stack smaller;
                smaller.reserve(std::max(first, kKeptBytes / sizeof(stack[0])));
                std::move(stack.begin(), stack.end(), std::back_inserter(smaller));
                stack.swap(smaller);
            } catch (const std::bad_alloc&) {
                // keeps the larger room
            }
        }
        reader.Leave();
    }
};

}  // namespace

// Byte length of the Unicode white-space character at the position, 0 for any other.
std::size_t JsonReader::WhitespaceLength(std::size_t at) const {
    const auto c = static_cast<unsigned char>(text_[at]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c < 0xC2) return 0;
    const auto next = [&](std::size_t k) { return at + k < text_.size() ? static_cast<unsigned char>(text_[at + k]) : 0u; };
    if (c == 0xC2) return next(1) == 0x85 || next(1) == 0xA0 ? 2 : 0;
    if (c == 0xE1) return next(1) == 0x9A && next(2) == 0x80 ? 3 : 0;
    if (c == 0xE2) {
        const unsigned b1 = next(1), b2 = next(2);
        if (b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
        if (b1 == 0x81 && b2 == 0x9F) return 3;
        return 0;
    }
    if (c == 0xE3) return next(1) == 0x80 && next(2) == 0x80 ? 3 : 0;
    return 0;
}

bool JsonReader::IsWordBreak(std::size_t at) const {
    switch (kClasses[static_cast<unsigned char>(text_[at])]) {
        case kWord: return false;
        case kBreak: return true;
        default: return WhitespaceLength(at) != 0;
    }
}

// Skips white space. Looking for a character when none is left at all is the parse failure; white
// space that runs to the end stops there.
void JsonReader::EatWhitespace() {
    if (AtEnd()) Fail("unexpected end of text");
    for (;;) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        std::size_t length = 0;
        if (c == ' ' || (c >= '\t' && c <= '\r')) length = 1;
        else if (c < 0xC2) return;
        else length = WhitespaceLength(pos_);
        if (length == 0) return;
        pos_ += length;
        if (AtEnd()) return;
    }
}

std::string_view JsonReader::NextWord() {
    const std::size_t start = pos_;
    while (!AtEnd() && !IsWordBreak(pos_)) ++pos_;
    return text_.substr(start, pos_ - start);
}

std::size_t JsonReader::CountElements(std::size_t maxBytes) const {
    const char* data = text_.data();
    const std::size_t size = text_.size() - pos_ > maxBytes ? pos_ + maxBytes : text_.size();
    const bool cut = size < text_.size();
    std::size_t commas = 0;
    bool anything = false;
    int depth = 0;
    for (std::size_t at = pos_ + 1; at < size; ++at) {
        switch (data[at]) {
            case '"':
                anything = true;
                at = StringStop(data, at + 1, size);
                while (at < size && data[at] == '\\') at = StringStop(data, at + 2, size);
                break;
            case '[': case '{': anything = true; ++depth; break;
            case ']': case '}':
                if (depth == 0) return anything ? commas + 1 : 0;
                --depth;
                break;
            case ',': if (depth == 0) ++commas; break;
            case ' ': case '\t': case '\n': case '\r': break;
            default: anything = true;
        }
    }
    return cut ? 0 : commas + 1;
}

void JsonReader::Enter() {
    if (++depth_ > MaxDepth) Fail("nesting too deep");
}

JsonToken JsonReader::NextTokenAfterSpace() {
    if (AtEnd()) Fail("unexpected end of text");
    // Only a byte up to the space or one that may start a non-ASCII space can begin white space.
    if (const auto c = static_cast<unsigned char>(text_[pos_]); c <= ' ' || c >= 0xC2) {
        EatWhitespace();
        if (AtEnd()) return Token::None;
    }
    switch (text_[pos_]) {
        case '{': return Token::CurlyOpen;
        case '}': ++pos_; return Token::CurlyClose;
        case '[': return Token::SquaredOpen;
        case ']': ++pos_; return Token::SquaredClose;
        case ',': ++pos_; return Token::Comma;
        case '"': return Token::String;
        case ':': return Token::Colon;
        case '-': case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': return Token::Number;
        default: break;
    }
    const std::string_view word = NextWord();
    if (word == "true" || word == "True") return Token::True;
    if (word == "false" || word == "False") return Token::False;
    if (word == "null" || word == "Null") return Token::Null;
    return Token::None;
}

JsonObject JsonReader::ParseByToken(JsonToken token) {
    switch (token) {
        case Token::String: {
            std::string_view plain;
            if (ReadPlainString(plain)) return JsonObject(plain, arena_);
            ReadEscapedString(escaped_);
            return JsonObject(std::string_view(escaped_), arena_);
        }
        case Token::Number: return ParseNumber();
        case Token::CurlyOpen: return ParseObject();
        case Token::SquaredOpen: return ParseArray();
        case Token::True: return JsonObject(true);
        case Token::False: return JsonObject(false);
        default: return JsonObject();
    }
}

JsonObject JsonReader::ParseObject() {
    Enter();
    ++pos_;   // the "{"
    const std::size_t first = members_.size();
    const Nesting<decltype(members_)> nesting{*this, members_, first};
    for (;;) {
        const Token token = NextToken();
        switch (token) {
            case Token::None: return JsonObject();
            case Token::Comma: continue;
            case Token::CurlyClose:
                return JsonObject(JsonMap::FromMembers(members_.data() + first, members_.data() + members_.size(), &arena_));
            default: break;
        }
        JsonKey key = ReadKey();
        if (NextToken() != Token::Colon) return JsonObject();
        ++pos_;   // the ":"
        JsonObject value = ParseValue();
        members_.emplace_back(std::move(key), std::move(value));
    }
}

JsonKey JsonReader::ReadKey() {
    std::string_view plain;
    if (ReadPlainString(plain)) return JsonKey(plain, &arena_);
    ReadEscapedString(escaped_);
    return JsonKey(escaped_, &arena_);
}

JsonObject JsonReader::ParseArray() {
    Enter();
    ++pos_;   // the "["
    const std::size_t first = elements_.size();
    const Nesting<decltype(elements_)> nesting{*this, elements_, first};
    for (;;) {
        const Token token = NextToken();
        switch (token) {
            case Token::None:
            case Token::Colon: return JsonObject();
            case Token::Comma: continue;
            case Token::SquaredClose:
                return JsonObject(JsonList::FromElements(elements_.data() + first, elements_.data() + elements_.size(), &arena_));
            default: {
                JsonObject element = ParseByToken(token);
                elements_.push_back(std::move(element));
            }
        }
    }
}

void JsonReader::ReadEscapedString(std::string& out) {
    ++pos_;
    out.clear();
    UnitSink units(out);
    const char* data = text_.data();
    // The plain bytes from `from` to the next quote or backslash go in as one piece; a character
    // escaped as itself (\", \\, \/) starts the next piece instead of being added on its own.
    std::size_t from = pos_;
    for (;;) {
        pos_ = StringStop(data, pos_, text_.size());
        if (pos_ > from) {
            units.Flush();
            out.append(data + from, pos_ - from);
        }
        if (AtEnd()) break;
        if (text_[pos_++] == '"') break;
        if (AtEnd()) break;   // a backslash at the very end ends the text
        const char escaped = text_[pos_++];
        from = pos_;
        switch (escaped) {
            case '"': case '\\': case '/': from = pos_ - 1; break;
            case 'b': units.Flush(); out += '\b'; break;
            case 'f': units.Flush(); out += '\f'; break;
            case 'n': units.Flush(); out += '\n'; break;
            case 'r': units.Flush(); out += '\r'; break;
            case 't': units.Flush(); out += '\t'; break;
            case 'u':
                units.Unit(ReadHexUnit());
                from = pos_;
                break;
            default: break;   // an unknown escape drops both characters
        }
    }
    units.Flush();
}

char32_t JsonReader::ReadHexUnit() {
    if (text_.size() - pos_ < 4) Fail("\\u escape cut short");
    const std::string_view hex = text_.substr(pos_, 4);
    pos_ += 4;
    // A "0x" prefix is accepted by the system's hexadecimal conversion.
    const std::size_t from = (hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) ? 2 : 0;
    char32_t unit = 0;
    for (std::size_t i = from; i < 4; ++i) {
        const int digit = HexValue(hex[i]);
        if (digit < 0) Fail("\\u escape is not hexadecimal");
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

bool JsonReader::ReadPlainInteger(std::int64_t& value) {
    // In one pass: an optional "-", one to 18 digits, then the end of the word.
    const char* data = text_.data();
    const std::size_t size = text_.size();
    std::size_t at = pos_;
    const bool negative = at < size && data[at] == '-';
    if (negative) ++at;
    const std::size_t first = at;
    std::int64_t read = 0;
    for (; at < size && Platform::IsAsciiDigit(data[at]); ++at) {
        if (at - first == 18) return false;
        read = read * 10 + (data[at] - '0');
    }
    if (at == first || (at < size && !IsWordBreak(at))) return false;
    value = negative ? -read : read;
    pos_ = at;
    return true;
}

JsonObject JsonReader::ParseNumber() {
    if (std::int64_t value = 0; ReadPlainInteger(value)) return JsonObject(value);
    const std::string_view word = NextWord();
    if (word.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t value = 0;
        if (!ParseInt64(word, NumberStyle::Any, value)) value = 0;
        return JsonObject(value);
    }
    double value = 0;
    if (IsPlainFloat(word)) {
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec == std::errc() && result.ptr == word.data() + word.size()) return JsonObject(value);
    }
    if (!ParseDouble(word, NumberStyle::Any, value)) value = 0;
    return JsonObject(value);
}

}  // namespace Lanmere::Corvane::Tools::detail
