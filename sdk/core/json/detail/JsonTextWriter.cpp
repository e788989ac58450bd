#include "sdk/core/json/detail/JsonTextWriter.h"

#include <algorithm>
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

// Writes a parsed value straight into the text's own buffer: room for a piece is made ahead (the
// buffer grows by doubling) and the piece is then written without a size check per character.
// The text is cut to what was written when the writer goes.
class TreeText {
public:
    explicit TreeText(std::string& out) : out_(out), used_(out.size()) {}
    TreeText(const TreeText&) = delete;
    TreeText& operator=(const TreeText&) = delete;
    ~TreeText() { out_.resize(used_); }

    void Value(const JsonObject& value) {
        switch (value.GetKind()) {
            case JsonObject::Kind::Null: Put("null"); break;
            case JsonObject::Kind::String: Text(*value.AsString()); break;
            case JsonObject::Kind::Long: {
                char* at = Room(24);
                used_ = static_cast<std::size_t>(std::to_chars(at, at + 24, *value.AsLong()).ptr - out_.data());
                break;
            }
            case JsonObject::Kind::Double: Put(Platform::NumberText::ToString(*value.AsDouble() + 0.0)); break;
            case JsonObject::Kind::Bool: Put(*value.AsBool() ? "True" : "False"); break;
            case JsonObject::Kind::List: {
                Put('[');
                bool first = true;
                for (const auto& element : *value.AsList()) {
                    if (!first) Put(',');
                    first = false;
                    Value(element);
                }
                Put(']');
                break;
            }
            case JsonObject::Kind::Map: {
                Put('{');
                bool first = true;
                for (const auto& [key, member] : *value.AsMap()) {
                    if (!first) Put(',');
                    first = false;
                    Text(key);
                    Put(':');
                    Value(member);
                }
                Put('}');
                break;
            }
        }
    }

    // JsonTextWriter::AppendString's form.
    void Text(std::string_view text) {
        const char* data = text.data();
        const std::size_t size = text.size();
        char* const start = Room(2 + 6 * size);   // a byte becomes at most six characters
        char* at = start;
        *at++ = '"';
        std::size_t i = 0;
        while (i < size) {
            for (std::uint64_t bytes = 0; i + 8 <= size; i += 8, at += 8) {
                std::memcpy(&bytes, data + i, 8);
                if (NeedsEscape(bytes)) break;
                std::memcpy(at, &bytes, 8);
            }
            if (i >= size) break;
            // The eight bytes that held a character to escape go one by one.
            for (const std::size_t stop = std::min(size, i + 8); i < stop;) {
                const auto c = static_cast<unsigned char>(data[i]);
                if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
                    *at++ = static_cast<char>(c);
                    ++i;
                    continue;
                }
                switch (c) {
                    case '"': at = Two(at, '"'); ++i; break;
                    case '\\': at = Two(at, '\\'); ++i; break;
                    case '\b': at = Two(at, 'b'); ++i; break;
                    case '\t': at = Two(at, 't'); ++i; break;
                    case '\n': at = Two(at, 'n'); ++i; break;
                    case '\f': at = Two(at, 'f'); ++i; break;
                    case '\r': at = Two(at, 'r'); ++i; break;
                    default:
                        if (c < 0x80) {
                            at = Unit(at, c);
                            ++i;
                        } else {
                            const char32_t cp = Platform::Utf::DecodeNext(text, i);
                            if (cp >= 0x10000) {
                                const char32_t v = cp - 0x10000;
                                at = Unit(at, 0xD800 + static_cast<unsigned>(v >> 10));
                                at = Unit(at, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
                            } else {
                                at = Unit(at, static_cast<unsigned>(cp));
                            }
                        }
                }
            }
        }
        *at++ = '"';
        used_ += static_cast<std::size_t>(at - start);
    }

private:
    char* Room(std::size_t count) {
        if (out_.size() - used_ < count) out_.resize(std::max(out_.size() * 2, used_ + count + 64));
        return out_.data() + used_;
    }
    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }
    static char* Two(char* at, char escaped) {
        at[0] = '\\';
        at[1] = escaped;
        return at + 2;
    }
    static char* Unit(char* at, unsigned unit) {
        const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                                kHex[unit & 0xF]};
        std::memcpy(at, escape, 6);
        return at + 6;
    }

    std::string& out_;
    std::size_t used_;
};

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

void JsonTextWriter::AppendJsonObject(std::string& out, const JsonObject& value) { TreeText(out).Value(value); }

}  // namespace Lanmere::Corvane::Tools::detail
