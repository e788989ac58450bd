/*
 * Turns bytes into Base64 text in groups of three and reads them back in groups of four
 * characters. Encode writes the whole groups first and then pads what is left over. Decode looks
 * characters up in a table built at compile time from Encode's own alphabet, so the two directions
 * cannot drift apart, and it gives up at the first character that breaks the rules.
 */
#include "platform/runtime/Base64.h"

#include <array>

namespace Platform::Base64 {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The three marks are negative so that they cannot collide with the values 0 to 63 of the
// alphabet.
constexpr std::int8_t Invalid = -1;
constexpr std::int8_t Padding = -2;
constexpr std::int8_t White = -3;

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = Invalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = std::int8_t(i);
    table['='] = Padding;
    table[' '] = White;
    table['\t'] = White;
    table['\r'] = White;
    table['\n'] = White;
    return table;
}

constexpr auto Table = MakeTable();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = std::uint32_t(bytes[i]) << 16 | std::uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out.push_back(Alphabet[v >> 18]);
        out.push_back(Alphabet[(v >> 12) & 63]);
        out.push_back(Alphabet[(v >> 6) & 63]);
        out.push_back(Alphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. The single byte 0x4D gives 0x4D0000, whose first
        // two sextets are 19 and 16, so the text is "TQ==".
        std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= std::uint32_t(bytes[i + 1]) << 8;
        out.push_back(Alphabet[v >> 18]);
        out.push_back(Alphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? Alphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;  // the sextets of the current four characters
    int count = 0;            // characters in the current group
    int padding = 0;          // "=" seen; only more "=" and white space may follow
    for (const char ch : text) {
        const std::int8_t code = Table[static_cast<unsigned char>(ch)];
        if (code == White) continue;
        if (code == Invalid) return std::nullopt;
        if (code == Padding) {
            // "=" may only fill the third and fourth place of the last group.
            if (count < 2) return std::nullopt;
            ++padding;
            ++count;
        } else {
            if (padding > 0) return std::nullopt;
            group = group << 6 | std::uint32_t(code);
            ++count;
        }
        if (count == 4) {
            // Moves a padded group's sextets up to where a full group has them: "TQ==" collects
            // 0x4D0, and the shift by 12 makes it 0x4D0000, from which one byte is written.
            group <<= 6 * padding;
            out.push_back(std::uint8_t(group >> 16));
            if (padding < 2) out.push_back(std::uint8_t(group >> 8));
            if (padding < 1) out.push_back(std::uint8_t(group));
            group = 0;
            count = 0;
            if (padding > 0) padding = 3;  // padding ends the text: nothing but white space may follow
        }
    }
    // A group left open is refused, so "TQ" without its padding gives nothing, while an empty text
    // gives an empty vector.
    if (count != 0) return std::nullopt;
    return out;
}

}  // namespace Platform::Base64
