/*
 * Writes JSON text into one growing heap buffer. Each string or integer asks for its worst-case
 * room first, writes through a raw pointer, then passes the final pointer to End, which sets the
 * used length. A pointer from Room holds only until the next call that may grow the buffer,
 * because growing can move the block. Parsed values are walked recursively and reuse the same
 * forms for their leaves.
 */
#include "sdk/core/json/detail/JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Eight bytes at a time: whether any of them is written other than as itself (below 32, a double
// quote, a backslash, 127 or any byte of a multi-byte character).
bool NeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // XOR turns a matching byte into zero, and (x - ones) & ~x then sets that byte's top bit: 0x22
    // becomes 0x00, then 0xFF. A borrow can wrongly flag a higher byte, but only when a lower byte
    // truly matched, so the yes-or-no answer stays right.
    const std::uint64_t quotes = bytes ^ (ones * '"'), slashes = bytes ^ (ones * '\\'), deletes = bytes ^ (ones * 0x7F);
    // Subtracting 0x20 sets the top bit for bytes below 32 (0x1F gives 0xFF); & ~bytes drops those
    // of 128 and up, which the plain bytes term in the result catches.
    const std::uint64_t controls = (bytes - ones * 0x20) & ~bytes;
    const std::uint64_t matches = ((quotes - ones) & ~quotes) | ((slashes - ones) & ~slashes) | ((deletes - ones) & ~deletes);
    return ((controls | matches | bytes) & highs) != 0;
}

// A parsed value, member by member.
void WriteTree(JsonTextBuffer& out, const JsonObject& value) {
    switch (value.GetKind()) {
        case JsonObject::Kind::Null: out.Put("null"); break;
        case JsonObject::Kind::String: out.String(*value.AsString()); break;
        case JsonObject::Kind::Long: out.Long(*value.AsLong()); break;
        case JsonObject::Kind::Double: out.Double(*value.AsDouble()); break;
        case JsonObject::Kind::Bool: out.Bool(*value.AsBool()); break;
        case JsonObject::Kind::List: {
            out.Put('[');
            bool first = true;
            for (const auto& element : *value.AsList()) {
                // The comma goes before each element but the first, so an empty list comes out as
                // [].
                if (!first) out.Put(',');
                first = false;
                WriteTree(out, element);
            }
            out.Put(']');
            break;
        }
        case JsonObject::Kind::Map: {
            out.Put('{');
            bool first = true;
            for (const auto& [key, member] : *value.AsMap()) {
                if (!first) out.Put(',');
                first = false;
                out.String(key);
                out.Put(':');
                WriteTree(out, member);
            }
            out.Put('}');
            break;
        }
    }
}

char* Two(char* at, char escaped) {
    at[0] = '\\';
    at[1] = escaped;
    return at + 2;
}

char* Unit(char* at, unsigned unit) {
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    std::memcpy(at, escape, 6);
    return at + 6;
}

}  // namespace

void JsonTextBuffer::Grow(std::size_t count) {
    // The first piece makes room for a small record's whole text.
    const std::size_t size = std::max({size_ * 2, used_ + count + 64, std::size_t{256}});
    void* grown = std::realloc(data_, size);
    // A failed realloc leaves the old block alive, and data_ still points to it, so the destructor
    // can free it.
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    size_ = size;
}

void JsonTextBuffer::String(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    char* const start = Room(2 + 6 * size);   // a byte becomes at most six characters
    char* at = start;
    *at++ = '"';
    std::size_t i = 0;
    while (i < size) {
        for (std::uint64_t bytes = 0; i + 8 <= size; i += 8, at += 8) {
            std::memcpy(&bytes, data + i, 8);
            // Neither i nor at has moved for this word, so the loop below handles it from its
            // first byte. Of 20 plain bytes, two words are copied here and the last four go
            // singly.
            if (NeedsEscape(bytes)) break;
            std::memcpy(at, &bytes, 8);
        }
        if (i >= size) break;
        // The eight bytes that held a character to escape (or the last few) go one by one.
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
                        // DecodeNext itself advances i, hence no ++i here. A character that
                        // straddles the window's end can carry i past stop, and the fast loop
                        // resumes from there.
                        const char32_t cp = Platform::Utf::DecodeNext(text, i);
                        if (cp >= 0x10000) {
                            // For U+1F600, v is 0xF600: the upper bits 0x3D give 0xD83D and the
                            // low ten bits 0x200 give 0xDE00.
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
    End(at);
}

void JsonTextBuffer::Long(std::int64_t value) {
    char* at = Room(24);
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    End(std::to_chars(at, at + 24, value).ptr);
}

void JsonTextBuffer::ULong(std::uint64_t value) {
    char* at = Room(24);
    End(std::to_chars(at, at + 24, value).ptr);
}

// Adding zero turns a negative zero into "0", the form the system writes.
void JsonTextBuffer::Float(float value) { Put(Platform::NumberText::ToString(value + 0.0f)); }

void JsonTextBuffer::Double(double value) { Put(Platform::NumberText::ToString(value + 0.0)); }

void JsonTextBuffer::Tree(const JsonObject& value) { WriteTree(*this, value); }

}  // namespace Lanmere::Corvane::Tools::detail
