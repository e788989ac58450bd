/*
 * Turns one parsed JSON value, or its text, into a primitive, enumeration number, date, colour,
 * quaternion or type entry. UnsafeConverter's templates pick the function by the target's C++
 * type. The boolean, number and enumeration conversions return false on failure and leave the
 * default to the template, while dates, colours and quaternions carry their own fallback value.
 * ResolveRecordType runs before FillPointer creates an object, so a mismatched type name throws
 * with nothing made. No state is kept between calls; type names are looked up in the global
 * registry.
 */
#include "sdk/core/json/UnsafeConverter.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

// Besides the space this takes codes 9 to 13, tab to carriage return, and the NUL character.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0'; }

// Cuts only the ends. The result still views the caller's characters, so it must not outlive them;
// an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Shifts ASCII letters alone, whatever the locale: 'R' (82) becomes 'r' (114), and bytes of
// multi-byte characters pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// A double narrowed to a float the way the system's conversion does it: too large gives infinity.
float Narrow(double value) {
    // Casting a finite double beyond the float range is undefined in C++, so the infinity is
    // chosen by hand. NaN and infinities skip this branch and convert directly.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Each byte's hexadecimal value, -1 for a byte that is no hexadecimal digit.
constexpr auto kHexDigits = [] {
    std::array<std::int8_t, 256> digits{};
    digits.fill(-1);
    for (int c = 0; c < 10; ++c) digits['0' + c] = static_cast<std::int8_t>(c);
    for (int c = 0; c < 6; ++c) {
        digits['a' + c] = static_cast<std::int8_t>(10 + c);
        digits['A' + c] = static_cast<std::int8_t>(10 + c);
    }
    return digits;
}();

// A channel's value from 0 to 255 as a colour's float, the same float the division at run time gives.
constexpr auto kChannelUnits = [] {
    std::array<float, 256> units{};
    for (int c = 0; c < 256; ++c) units[c] = static_cast<float>(c) / 255.0f;
    return units;
}();

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The colour names the HTML colour parser knows.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000}, {"cyan", 0x00FFFF}, {"blue", 0x0000FF}, {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00}, {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0}, {"grey", 0x808080}, {"black", 0x000000}, {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000}, {"green", 0x008000}, {"olive", 0x808000}, {"navy", 0x000080}, {"teal", 0x008080},
    {"aqua", 0x00FFFF}, {"magenta", 0xFF00FF},
}};

// Writes out only on success, so TextToColor can try a second spelling with the same variable.
bool TryParseHtmlColor(std::string_view text, Platform::Engine::Color& out) {
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const auto& named : kNamedColors) {
            if (EqualsIgnoringCase(named.name, text)) {
                // Splits the packed value from the high byte down: orange, 0xFFA500, gives 255,
                // 165 and 0, each divided by 255. Named colours are opaque.
                out = {static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                       static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f};
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    int digits[8];
    int invalid = 0;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // Without the unsigned cast a byte above 127 could be a negative index where char is
        // signed.
        digits[i] = kHexDigits[static_cast<unsigned char>(hex[i])];
        // Valid digits are 0 to 15, so the combined value turns negative only if some digit was
        // -1; one test after the loop covers them all.
        invalid |= digits[i];
    }
    if (invalid < 0) return false;
    // Alpha starts at 255, so the 3 and 6 digit forms, which never write the fourth channel, come
    // out opaque.
    int channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Multiplying by 17 doubles the digit: "#F80" gives 15*17=255, 8*17=136 and 0, the same as
        // "#FF8800".
        for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = digits[i] * 17;
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    out = {kChannelUnits[channels[0]], kChannelUnits[channels[1]], kChannelUnits[channels[2]], kChannelUnits[channels[3]]};
    return true;
}

}  // namespace

// Numbers are true unless zero, but a text must spell true or false: the number 1 converts, the
// text "1" fails. Null, lists and maps fail too.
bool ToBoolean(const JsonObject& raw, bool& out) {
    switch (raw.GetKind()) {
        case JsonObject::Kind::String: {
            const std::string_view text = Trim(*raw.AsString());
            if (EqualsIgnoringCase(text, "true")) { out = true; return true; }
            if (EqualsIgnoringCase(text, "false")) { out = false; return true; }
            return false;
        }
        case JsonObject::Kind::Long: out = *raw.AsLong() != 0; return true;
        case JsonObject::Kind::Double: out = *raw.AsDouble() != 0; return true;
        case JsonObject::Kind::Bool: out = *raw.AsBool(); return true;
        default: return false;
    }
}

// Works in 64 bits for every signed width; the caller's min and max do the narrowing check, and
// out is written only when the value fits.
bool ToSigned(const JsonObject& raw, std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    switch (raw.GetKind()) {
        case JsonObject::Kind::String:
            if (!ParseInt64(*raw.AsString(), NumberStyle::Integer, value)) return false;
            break;
        case JsonObject::Kind::Long: value = *raw.AsLong(); break;
        case JsonObject::Kind::Double: {
            // Nearest whole number, halves to even; it must fit.
            const double rounded = std::nearbyint(*raw.AsDouble());
            // The upper bound is exclusive: for max 127, 127.5 rounds to 128 and fails. For the
            // 64-bit max the double is already 2^63 and adding 1 leaves it there, so the cast
            // stays in range. The negated form also rejects NaN, for which every comparison is
            // false.
            if (!(rounded >= static_cast<double>(min) && rounded < static_cast<double>(max) + 1.0)) return false;
            value = static_cast<std::int64_t>(rounded);
            break;
        }
        case JsonObject::Kind::Bool: value = *raw.AsBool() ? 1 : 0; break;
        default: return false;
    }
    if (value < min || value > max) return false;
    out = value;
    return true;
}

bool ToUnsigned(const JsonObject& raw, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value = 0;
    switch (raw.GetKind()) {
        case JsonObject::Kind::String:
            if (!ParseUInt64(*raw.AsString(), NumberStyle::Integer, value)) return false;
            break;
        case JsonObject::Kind::Long:
            // Checked before the cast, which would wrap -1 to the largest 64-bit value.
            if (*raw.AsLong() < 0) return false;
            value = static_cast<std::uint64_t>(*raw.AsLong());
            break;
        case JsonObject::Kind::Double: {
            const double rounded = std::nearbyint(*raw.AsDouble());
            // -0.5 rounds to negative zero, which passes and gives 0, while -0.6 rounds to -1 and
            // fails.
            if (!(rounded >= 0 && rounded < static_cast<double>(max) + 1.0)) return false;
            value = static_cast<std::uint64_t>(rounded);
            break;
        }
        case JsonObject::Kind::Bool: value = *raw.AsBool() ? 1 : 0; break;
        default: return false;
    }
    if (value > max) return false;
    out = value;
    return true;
}

bool ToDouble(const JsonObject& raw, double& out) {
    switch (raw.GetKind()) {
        case JsonObject::Kind::String: return ParseDouble(*raw.AsString(), NumberStyle::Float, out);
        case JsonObject::Kind::Long: out = static_cast<double>(*raw.AsLong()); return true;
        case JsonObject::Kind::Double: out = *raw.AsDouble(); return true;
        case JsonObject::Kind::Bool: out = *raw.AsBool() ? 1 : 0; return true;
        default: return false;
    }
}

// Overflow depends on the source: the text "1e39" fails, so Fill stores 0, whereas the number 1e39
// passes through Narrow and becomes infinity.
bool ToSingle(const JsonObject& raw, float& out) {
    if (const auto text = raw.AsString()) {
        double value = 0;
        if (!ParseDouble(*text, NumberStyle::Float, value)) return false;
        // A text beyond the float range does not parse as a float.
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(value);
        return true;
    }
    double value = 0;
    if (!ToDouble(raw, value)) return false;
    out = Narrow(value);
    return true;
}

// With a count of 0 names may be null, as ToEnum passes for enumerations without member names;
// then only numeric text can succeed.
bool ParseEnum(std::string_view text, const EnumName* names, std::size_t count, std::int64_t& out) {
    text = Trim(text);
    if (text.empty()) return false;
    const char first = text.front();
    // A leading digit or sign sends the whole text to the number parser, so numbers and names
    // cannot be mixed in that order.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        return ParseInt64(text, NumberStyle::Integer, out);
    }
    std::int64_t combined = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma the position is npos and substr takes all that remains, which makes this
        // the last piece.
        const std::string_view piece = Trim(text.substr(0, comma));
        bool found = false;
        for (std::size_t i = 0; i < count && !found; ++i) {
            if (EqualsIgnoringCase(names[i].name, piece)) {
                // Names valued 1 and 4 combine to 5; repeating a name changes nothing.
                combined |= names[i].value;
                found = true;
            }
        }
        // One unknown piece fails the whole text, and the names combined so far are discarded
        // because out is set only after the loop.
        if (!found) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    out = combined;
    return true;
}

Platform::DateTime ToDate(const JsonObject& raw, std::string_view format) {
    if (!format.empty()) {
        // A field with a format is read as text; without one the value is taken as a binary date
        // number below.
        const auto parsed = Platform::DateTime::ParseExact(raw.StringValue(), format);
        return parsed ? *parsed : Platform::DateTime::MinValue;
    }
    try {
        return Platform::DateTime::FromBinary(raw.LongValue());
    } catch (const std::invalid_argument&) {
        // Ticks outside the calendar read as the minimum date, like a text that does not match.
        return Platform::DateTime::MinValue;
    }
}

Platform::Engine::Color ToColor(const JsonObject& raw) {
    if (const auto text = raw.AsString()) return TextToColor(*text);
    return TextToColor(raw.StringValue());
}

// The text is tried as it stands first, then with "#" added: "112233" is no colour name, but
// "#112233" gives 17, 34 and 51 over 255. Anything else, empty text included, becomes transparent
// black.
Platform::Engine::Color TextToColor(std::string_view text) {
    Platform::Engine::Color color;
    if (TryParseHtmlColor(text, color)) return color;
    if (TryParseHtmlColor("#" + std::string(text), color)) return color;
    return {0, 0, 0, 0};
}

// Four elements are the components in order, three are Euler angles, and other lengths give the
// identity. Fill handles null earlier, with an all-zero quaternion.
Platform::Engine::Quaternion ToQuaternion(const JsonObject& raw) {
    const JsonList& list = raw.ArrayValue();
    if (list.size() == 4) return {list[0].FloatValue(), list[1].FloatValue(), list[2].FloatValue(), list[3].FloatValue()};
    if (list.size() == 3) return Platform::Engine::Quaternion::Euler(list[0].FloatValue(), list[1].FloatValue(), list[2].FloatValue());
    return Platform::Engine::Quaternion::Identity();
}

const Platform::TypeInfo* ToTypeReference(const JsonObject& raw) {
    const std::string name = raw.StringValue();
    // "Game.Item, Core" is looked up as "Game.Item"; without a comma the whole name is used.
    return Platform::TypeRegistry::Global().Find(std::string_view(name).substr(0, name.find(',')));
}

const JsonTypeEntry* ResolveRecordType(std::string_view name, const Platform::TypeInfo& declared) {
    const Platform::TypeInfo* type = Platform::TypeRegistry::Global().Find(name.substr(0, name.find(',')));
    if (type == nullptr) return nullptr;
    // Keeps JSON from choosing a registered type that could not be held by a pointer to the
    // declared one.
    if (!type->IsSameOrSubclassOf(declared)) {
        throw JsonException("Invalid cast: '" + type->FullName() + "' is not a '" + declared.FullName() + "'");
    }
    // FillPointer treats a null entry like an unknown name and goes on with the declared type.
    return JsonTypeTable::Find(type->Index());
}

}  // namespace Lanmere::Corvane::Tools::detail
