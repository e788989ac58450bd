#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace Lanmere::Corvane::Privacy {

// Reads what the SDK needs from the core segment of the TC string (version 2 of the IAB
// Transparency and Consent Framework) that the consent form stored on the device, and the four
// consent-mode flags from the purpose consents. A core segment that is not URL-safe Base64, or is
// shorter than the 90 bits its CmpId ends at, reads as none: the caller treats the string as needing
// consent again. Any thread (it only reads what it is given, or the device values).
class TCStringParser {
public:
    TCStringParser() = delete;

    // Bits in the core segment up to the end of the CmpId field.
    static constexpr std::size_t CORE_BITS_NEEDED = 90;

    // URL-safe Base64 without padding: "-" and "_" read as "+" and "/", "=" is appended up to a
    // multiple of 4. None when the text does not decode.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view value);
    // The bits of the core segment (the text before the first "."), most significant bit of each byte
    // first. Empty when it does not decode.
    static std::vector<bool> GetBitArray(std::string_view tcString);
    static std::vector<bool> GetBitArray();  // of NativeData::TCString
    // The bits as an unsigned big-endian integer.
    static std::uint64_t BitArrayToLong(const std::vector<bool>& bits);
    // Bits start to start + length - 1; none when the bits end earlier.
    static std::optional<std::uint64_t> GetField(const std::vector<bool>& bits, int start, int length);

    // LastUpdated (bits 42 to 77, deciseconds since 1970-01-01), UTC; none for a malformed string.
    static std::optional<Platform::DateTime> GetTCStringLastUpdateTime(std::string_view tcString);
    // CmpId (bits 78 to 89); none for a malformed string.
    static std::optional<std::int64_t> GetCMPId(std::string_view tcString);

    // Ad storage, ads personalisation, ads user data, analytics: all true when the text is empty;
    // else from purposes 1; 1 and 7; 3 and 4; 1 and 10 ("1" consents, a missing purpose does not).
    static std::array<bool, 4> GetConsentModeConsents(std::string_view purposeConsents);
    static std::array<bool, 4> GetConsentModeConsents();  // of NativeData::PurposeConsents
};

}  // namespace Lanmere::Corvane::Privacy
