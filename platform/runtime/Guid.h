#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// A 128-bit identifier laid out like the system's base library does it: a 32-bit, two 16-bit and
// eight 8-bit fields, stored as bytes in that library's order (the three first fields little-endian,
// the rest as written), so ToByteArray() and FromBytes() exchange bytes with it unchanged.
// Text forms: "D" (default) "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", "N" (32 digits), "B" ({D}) and
// "P" ((D)), written in lower-case hex. NewGuid() draws 122 random bits from the operating system's
// cryptographic generator and marks version 4, variant 1 (RFC 4122), as the base library does.
// Ordering follows that library's comparison: field by field, as unsigned numbers.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The all-zero identifier.
    constexpr Guid() = default;

    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    static Guid FromBytes(const Bytes& bytes);
    // Sixteen bytes in the base library's order; anything else gives std::nullopt.
    static std::optional<Guid> FromBytes(std::span<const std::uint8_t> bytes);

    // Reads the "D", "N", "B" and "P" forms, hex digits in either case, with white space around.
    static std::optional<Guid> TryParse(std::string_view text);

    // "D", "N", "B" or "P" (or lower case); anything else throws std::invalid_argument.
    std::string ToString(std::string_view format = "D") const;
    const Bytes& ToByteArray() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    bool operator==(const Guid& other) const = default;
    std::strong_ordering operator<=>(const Guid& other) const;

private:
    Bytes bytes_{};
};

}  // namespace Platform
