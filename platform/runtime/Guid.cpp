/*
 * Makes, reads, prints and orders 16-byte identifiers whose byte order differs from the order of
 * their text digits. Parsing, printing and comparison all walk the bytes through TextOrder, which
 * keeps the three consistent: text that is read prints back with the same digits, and sorting by
 * value matches sorting by lower-case text of one form. The byte-based factories copy the bytes
 * unchanged.
 */
#include "platform/runtime/Guid.h"

#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/AsciiText.h"

namespace Platform {
namespace {

// Byte positions of the text's 32 hex digits, in the order they are written: the first three fields
// are little-endian in the byte array, so their digits come from the last byte first.
constexpr std::array<int, 16> TextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    if (RAND_bytes(guid.bytes_.data(), int(guid.bytes_.size())) != 1) {
        throw std::runtime_error("the random generator is not available");
    }
    // Byte 7 is written seventh, so its high digit opens the third group: 0xA7 becomes 0x47 and
    // prints as "47". Byte 8 opens the fourth group, whose first digit becomes 8, 9, a or b.
    guid.bytes_[7] = std::uint8_t((guid.bytes_[7] & 0x0F) | 0x40);  // version 4 (high byte of field 3)
    guid.bytes_[8] = std::uint8_t((guid.bytes_[8] & 0x3F) | 0x80);  // variant 1
    return guid;
}

Guid Guid::FromBytes(const Bytes& bytes) {
    Guid guid;
    guid.bytes_ = bytes;
    return guid;
}

std::optional<Guid> Guid::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) return std::nullopt;
    Guid guid;
    std::copy(bytes.begin(), bytes.end(), guid.bytes_.begin());
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = TrimAsciiSpace(text);
    // Brackets must match and are accepted only around the dashed form (36 + 2); 32 digits in
    // braces have length 34 and fail the size check below.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                              (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return std::nullopt;
    Guid guid;
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        // Dashes are due after bytes 4, 6, 8 and 10. Either accepted length then holds exactly 16
        // digit pairs, so at + 1 stays inside the text; a dash elsewhere fails as a hex digit.
        if (dashed && (at == 8 || at == 13 || at == 18 || at == 23)) {
            if (text[at] != '-') return std::nullopt;
            ++at;
        }
        const int high = HexValue(text[at]);
        const int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The text "00112233…" puts 0x00 in byte 3 and 0x33 in byte 0.
        guid.bytes_[std::size_t(TextOrder[std::size_t(i)])] = std::uint8_t(high << 4 | low);
        at += 2;
    }
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    // An empty format means "D"; a longer one becomes '?', which the check below rejects.
    char kind = format.size() == 1 ? format[0] : (format.empty() ? 'D' : '?');
    if (kind >= 'a' && kind <= 'z') kind = char(kind - 'a' + 'A');
    if (kind != 'D' && kind != 'N' && kind != 'B' && kind != 'P') {
        throw std::invalid_argument("unsupported identifier format \"" + std::string(format) + "\"");
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(38);
    if (kind == 'B') out.push_back('{');
    if (kind == 'P') out.push_back('(');
    for (int i = 0; i < 16; ++i) {
        if (kind != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        const std::uint8_t b = bytes_[std::size_t(TextOrder[std::size_t(i)])];
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0xF]);
    }
    if (kind == 'B') out.push_back('}');
    if (kind == 'P') out.push_back(')');
    return out;
}

std::strong_ordering Guid::operator<=>(const Guid& other) const {
    // The text order is the order of the fields from the most significant byte down.
    for (const int i : TextOrder) {
        const auto a = bytes_[std::size_t(i)];
        const auto b = other.bytes_[std::size_t(i)];
        // With first bytes 01 00 00 00 against 00 01 00 00, byte 1 decides: 1 sorts before 256,
        // where a plain byte comparison would say the opposite.
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

}  // namespace Platform
