#include "sdk/core/json/SafeParser.h"

#include <cstring>
#include <string>

#include "platform/runtime/Utf.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Token = SafeParser::Token;

[[noreturn]] void Fail(const char* what) { throw JsonException(std::string("JSON parse failure: ") + what); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
        if (high_ != 0) Platform::Utf::AppendUtf8(out_, 0xFFFD);
        high_ = 0;
    }

private:
    std::string& out_;
    char32_t high_ = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonObject ParseValue() { return ParseByToken(NextToken()); }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }

    // Byte length of the Unicode white-space character at the position, 0 for any other.
    std::size_t WhitespaceLength(std::size_t at) const {
        const auto c = static_cast<unsigned char>(text_[at]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
        if (c < 0xC2) return 0;
        const auto next = [&](std::size_t k) {
            return at + k < text_.size() ? static_cast<unsigned char>(text_[at + k]) : 0u;
        };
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

    bool IsWordBreak(std::size_t at) const {
        switch (text_[at]) {
            case '{': case '}': case '[': case ']': case ',': case ':': case '"': return true;
            default: return WhitespaceLength(at) != 0;
        }
    }

    // Skips white space. Looking for a character when none is left at all is the parse failure;
    // white space that runs to the end stops there.
    void EatWhitespace() {
        for (;;) {
            if (AtEnd()) Fail("unexpected end of text");
            const std::size_t length = WhitespaceLength(pos_);
            if (length == 0) return;
            pos_ += length;
            if (AtEnd()) return;
        }
    }

    std::string_view NextWord() {
        const std::size_t start = pos_;
        while (!AtEnd() && !IsWordBreak(pos_)) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    Token NextToken() {
        EatWhitespace();
        if (AtEnd()) return Token::None;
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

    JsonObject ParseByToken(Token token) {
        switch (token) {
            case Token::String: return JsonObject(ParseString());
            case Token::Number: return ParseNumber();
            case Token::CurlyOpen: return ParseObject();
            case Token::SquaredOpen: return ParseArray();
            case Token::True: return JsonObject(true);
            case Token::False: return JsonObject(false);
            default: return JsonObject();
        }
    }

    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth_(depth) {
            if (++depth_ > SafeParser::MaxDepth) Fail("nesting too deep");
        }
        ~DepthGuard() { --depth_; }
        int& depth_;
    };

    JsonObject ParseObject() {
        DepthGuard guard(depth_);
        ++pos_;   // the "{"
        JsonMap map;
        for (;;) {
            const Token token = NextToken();
            switch (token) {
                case Token::None: return JsonObject();
                case Token::Comma: continue;
                case Token::CurlyClose: return JsonObject(std::move(map));
                default: break;
            }
            std::string key = ParseString();
            if (NextToken() != Token::Colon) return JsonObject();
            ++pos_;   // the ":"
            JsonObject value = ParseValue();
            map.Set(std::move(key), std::move(value));
        }
    }

    JsonObject ParseArray() {
        DepthGuard guard(depth_);
        ++pos_;   // the "["
        JsonList list;
        for (;;) {
            const Token token = NextToken();
            switch (token) {
                case Token::None:
                case Token::Colon: return JsonObject();
                case Token::Comma: continue;
                case Token::SquaredClose: return JsonObject(std::move(list));
                default: list.push_back(ParseByToken(token));
            }
        }
    }

    // Reads from the character after the opening one (whatever it is) to an unescaped double quote
    // or the end of the text.
    std::string ParseString() {
        ++pos_;
        std::string out;
        UnitSink units(out);
        for (;;) {
            const std::size_t start = pos_;
            while (!AtEnd() && text_[pos_] != '"' && text_[pos_] != '\\') ++pos_;
            if (pos_ > start) {
                units.Flush();
                out.append(text_.data() + start, pos_ - start);
            }
            if (AtEnd()) break;
            if (text_[pos_++] == '"') break;
            if (AtEnd()) break;   // a backslash at the very end ends the text
            const char escaped = text_[pos_++];
            switch (escaped) {
                case '"': case '\\': case '/': units.Flush(); out += escaped; break;
                case 'b': units.Flush(); out += '\b'; break;
                case 'f': units.Flush(); out += '\f'; break;
                case 'n': units.Flush(); out += '\n'; break;
                case 'r': units.Flush(); out += '\r'; break;
                case 't': units.Flush(); out += '\t'; break;
                case 'u': units.Unit(ReadHexUnit()); break;
                default: break;   // an unknown escape drops both characters
            }
        }
        units.Flush();
        return out;
    }

    char32_t ReadHexUnit() {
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

    JsonObject ParseNumber() {
        const std::string_view word = NextWord();
        if (word.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t value = 0;
            if (!detail::ParseInt64(word, detail::NumberStyle::Any, value)) value = 0;
            return JsonObject(value);
        }
        double value = 0;
        if (!detail::ParseDouble(word, detail::NumberStyle::Any, value)) value = 0;
        return JsonObject(value);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

JsonObject SafeParser::Execute(std::string_view text) {
    if (text.empty()) return JsonObject();
    return Reader(text).ParseValue();
}

}  // namespace Lanmere::Corvane::Tools
