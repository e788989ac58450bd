/*
 * Decodes and encodes UTF-8 one code point at a time, and builds the whole-text conversions,
 * counts and checks from those steps. DecodeNext is the one reader of UTF-8: it moves the caller's
 * position by at least one byte, so the loops over it end on any input. AppendUtf8 is the one
 * writer and replaces what is not a scalar value, so the conversions to UTF-8 need no check of
 * their own.
 */
#include "platform/runtime/Utf.h"

#include <cstdint>

namespace Platform::Utf {
namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// Expects a scalar value, as DecodeNext gives. U+1F600 less 0x10000 is 0xF600: its upper ten bits,
// 0x3D, give D83D and its lower ten, 0x200, give DE00.
void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(char16_t(codePoint));
    } else {
        codePoint -= 0x10000;
        out.push_back(char16_t(0xD800 + (codePoint >> 10)));
        out.push_back(char16_t(0xDC00 + (codePoint & 0x3FF)));
    }
}

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

char32_t DecodeNext(std::string_view text, std::size_t& position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    // The well-formed sequences: the number of continuation bytes, and the range allowed for the
    // first of them (the later ones are always 80..BF).
    int continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t value = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        continuations = 1;
        value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        continuations = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;       // no overlong forms
        else if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        continuations = 3;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;       // no overlong forms
        else if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        ++position;  // a continuation byte without a lead, or a byte never used
        return Replacement;
    }
    std::size_t i = position + 1;
    for (int k = 0; k < continuations; ++k, ++i) {
        // The byte that does not fit is left for the next call: E2 82 41 gives U+FFFD for two
        // bytes, then the letter A.
        if (i >= text.size() || !InRange(byte(i), low, high)) {
            position = i;  // the valid prefix read so far is one malformed part
            return Replacement;
        }
        // E2 82 AC starts as 2, becomes 2 << 6 | 2 = 0x82, then 0x82 << 6 | 0x2C = U+20AC.
        value = (value << 6) | (byte(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    position = i;
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (!IsScalarValue(c)) c = Replacement;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        // U+00E9 takes this form: 0xC0 | 3 is C3 and 0x80 | 0x29 is A9.
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) AppendUtf16(out, DecodeNext(utf8, i));
    return out;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(DecodeNext(utf8, i));
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A lower bound: one unit can take up to three bytes, so the string may still grow.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step below keeps the
            // low half from being read again.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);  // an unpaired surrogate becomes U+FFFD there
    }
    return out;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (const char32_t c : utf32) AppendUtf8(out, c);
    return out;
}

// Equals ToUtf16(utf8).size() without building that text; a malformed part counts as one unit.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size();) length += DecodeNext(utf8, i) >= 0x10000 ? 2 : 1;
    return length;
}

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) DecodeNext(utf8, i);
    return count;
}

bool IsValid(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        // U+FFFD itself is valid when it was written as such.
        if (DecodeNext(utf8, i) == Replacement && utf8.substr(start, i - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string Sanitize(std::string_view utf8) {
    if (IsValid(utf8)) return std::string(utf8);
    std::string out;
    // A stray byte grows from one byte to three, so the 8 spare bytes cover four of them.
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size();) AppendUtf8(out, DecodeNext(utf8, i));
    return out;
}

}  // namespace Platform::Utf
