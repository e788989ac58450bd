/*
 * Unpacks a TC string into single bits and reads numeric fields from fixed positions. Decode feeds
 * GetBitArray, whose result GetField slices for the date and the CMP id; each call decodes the
 * string anew. The consent-mode flags take another path, straight from the text of purpose digits.
 */
#include "sdk/monetization/privacy/TCStringParser.h"

#include "platform/runtime/Base64.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Privacy {

std::optional<std::vector<std::uint8_t>> TCStringParser::Decode(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (text.size() % 4 != 0) text += '=';
    return Platform::Base64::Decode(text);
}

std::vector<bool> TCStringParser::GetBitArray(std::string_view tcString) {
    // Without a "." find gives npos, and substr then takes the whole string.
    const auto bytes = Decode(tcString.substr(0, tcString.find('.')));
    std::vector<bool> bits;
    if (!bytes) return bits;
    bits.reserve(bytes->size() * 8);
    for (std::uint8_t byte : *bytes) {
        // The byte 0xA0 becomes 1, 0, 1, 0, 0, 0, 0, 0.
        for (int bit = 7; bit >= 0; --bit) bits.push_back(((byte >> bit) & 1u) != 0);
    }
    return bits;
}

std::vector<bool> TCStringParser::GetBitArray() { return GetBitArray(Tools::NativeData::TCString()); }

std::uint64_t TCStringParser::BitArrayToLong(const std::vector<bool>& bits) {
    std::uint64_t value = 0;
    // Bits 1, 0, 1 give 5; beyond 64 bits the earliest ones are shifted out.
    for (bool bit : bits) value = (value << 1) | (bit ? 1u : 0u);
    return value;
}

std::optional<std::uint64_t> TCStringParser::GetField(const std::vector<bool>& bits, int start, int length) {
    // The end may equal the size: start 78 with length 12 needs exactly 90 bits, and 89 give none.
    // The cap of 64 keeps the value within its type.
    if (start < 0 || length <= 0 || length > 64 || static_cast<std::size_t>(start + length) > bits.size()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (int i = start; i < start + length; ++i) value = (value << 1) | (bits[static_cast<std::size_t>(i)] ? 1u : 0u);
    return value;
}

std::optional<Platform::DateTime> TCStringParser::GetTCStringLastUpdateTime(std::string_view tcString) {
    const auto bits = GetBitArray(tcString);
    // The date ends at bit 77, yet all 90 bits are required, so a cut-off core yields neither date
    // nor id.
    if (bits.size() < CORE_BITS_NEEDED) return std::nullopt;
    const auto deciseconds = GetField(bits, 42, 36);
    if (!deciseconds) return std::nullopt;
    // 1 decisecond = 100 ms = 1,000,000 ticks of 100 ns.
    const auto ticks = static_cast<std::int64_t>(*deciseconds) * 1'000'000;
    // A 36-bit count stays below 68.8 billion, so the ticks stay below 6.9e16 and fit in 64 bits.
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks + ticks, Platform::DateTimeKind::Utc);
}

std::optional<std::int64_t> TCStringParser::GetCMPId(std::string_view tcString) {
    const auto bits = GetBitArray(tcString);
    if (bits.size() < CORE_BITS_NEEDED) return std::nullopt;
    const auto id = GetField(bits, 78, 12);
    if (!id) return std::nullopt;
    return static_cast<std::int64_t>(*id);
}

std::array<bool, 4> TCStringParser::GetConsentModeConsents(std::string_view purposeConsents) {
    std::array<bool, 4> flags{true, true, true, true};
    if (purposeConsents.empty()) return flags;
    const auto purpose = [purposeConsents](std::size_t number) {
        // Purposes count from 1 and characters from 0. The length test comes first, so a short
        // text is never read past its end.
        return number <= purposeConsents.size() && purposeConsents[number - 1] == '1';
    };
    // For "1010001" purposes 1, 3 and 7 are given: the flags are true, true, false (4 is "0") and
    // false (10 is missing).
    flags[0] = purpose(1);
    flags[1] = purpose(1) && purpose(7);
    flags[2] = purpose(3) && purpose(4);
    flags[3] = purpose(1) && purpose(10);
    return flags;
}

std::array<bool, 4> TCStringParser::GetConsentModeConsents() {
    return GetConsentModeConsents(Tools::NativeData::PurposeConsents());
}

}  // namespace Lanmere::Corvane::Privacy
