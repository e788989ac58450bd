#include "sdk/core/json/detail/JsonTextWriter.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, unsigned unit) {
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    out.append(escape, 6);
}

// Eight bytes at a time: whether any of them is written other than as itself (below 32, a double
// quote, a backslash, 127 or any byte of a multi-byte character).
bool NeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::uint64_t quotes = bytes ^ (ones * '"'), slashes = bytes ^ (ones * '\\'), deletes = bytes ^ (ones * 0x7F);
    const std::uint64_t controls = (bytes - ones * 0x20) & ~bytes;
    const std::uint64_t matches = ((quotes - ones) & ~quotes) | ((slashes - ones) & ~slashes) | ((deletes - ones) & ~deletes);
    return ((controls | matches | bytes) & highs) != 0;
}

}  // namespace

void JsonTextWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t runStart = 0;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        for (std::uint64_t bytes = 0; i + 8 <= size; i += 8) {
            std::memcpy(&bytes, text.data() + i, 8);
            if (NeedsEscape(bytes)) break;
        }
        if (i >= size) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text.data() + runStart, i - runStart);
        switch (c) {
            case '"': out += "\\\""; ++i; break;
            case '\\': out += "\\\\"; ++i; break;
            case '\b': out += "\\b"; ++i; break;
            case '\t': out += "\\t"; ++i; break;
            case '\n': out += "\\n"; ++i; break;
            case '\f': out += "\\f"; ++i; break;
            case '\r': out += "\\r"; ++i; break;
            default:
                if (c < 0x80) {
                    AppendUnit(out, c);
                    ++i;
                } else {
                    const char32_t cp = Platform::Utf::DecodeNext(text, i);
                    if (cp >= 0x10000) {
                        const char32_t v = cp - 0x10000;
                        AppendUnit(out, 0xD800 + static_cast<unsigned>(v >> 10));
                        AppendUnit(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
                    } else {
                        AppendUnit(out, static_cast<unsigned>(cp));
                    }
                }
        }
        runStart = i;
    }
    out.append(text.data() + runStart, size - runStart);
    out += '"';
}

void JsonTextWriter::AppendLong(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonTextWriter::AppendULong(std::string& out, std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Adding zero turns a negative zero into "0", the form the system writes.
void JsonTextWriter::AppendFloat(std::string& out, float value) { out += Platform::NumberText::ToString(value + 0.0f); }

void JsonTextWriter::AppendDouble(std::string& out, double value) { out += Platform::NumberText::ToString(value + 0.0); }

void JsonTextWriter::AppendJsonObject(std::string& out, const JsonObject& value) {
    switch (value.GetKind()) {
        case JsonObject::Kind::Null: out += "null"; break;
        case JsonObject::Kind::String: AppendString(out, *value.AsString()); break;
        case JsonObject::Kind::Long: AppendLong(out, *value.AsLong()); break;
        case JsonObject::Kind::Double: AppendDouble(out, *value.AsDouble()); break;
        case JsonObject::Kind::Bool: AppendBool(out, *value.AsBool()); break;
        case JsonObject::Kind::List: {
            out += '[';
            bool first = true;
            for (const auto& element : *value.AsList()) {
                if (!first) out += ',';
                first = false;
                AppendJsonObject(out, element);
            }
            out += ']';
            break;
        }
        case JsonObject::Kind::Map: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : *value.AsMap()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                AppendJsonObject(out, member);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace Lanmere::Corvane::Tools::detail
