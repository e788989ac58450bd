#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Tools {
class JsonObject;
}

namespace Lanmere::Corvane::Tools::detail {

// A JSON text written straight into a string's own buffer: room for a piece is made ahead (the
// buffer grows by doubling) and the piece is then written without a size check per character. The
// text forms of the SDK JSON writer for the kinds that need no type knowledge; the record and
// container walk (Serializer) and JsonObject's own text both write through it.
class JsonTextBuffer {
public:
    JsonTextBuffer() = default;
    JsonTextBuffer(const JsonTextBuffer&) = delete;
    JsonTextBuffer& operator=(const JsonTextBuffer&) = delete;
    ~JsonTextBuffer() { std::free(data_); }

    // Room for `count` characters at the end; End() then moves the end past those written.
    char* Room(std::size_t count) {
        if (size_ - used_ < count) Grow(count);
        return data_ + used_;
    }
    void End(const char* end) { used_ = static_cast<std::size_t>(end - data_); }

    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view piece) {
        if (piece.empty()) return;   // no room may have been made yet
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }

    // A JSON string: \b \t \n \f \r \" \\ as two-character escapes, the code units 32 to 126 as they
    // are (the slash included), every other UTF-16 code unit of the UTF-8 text as \u and four
    // lower-case hex digits (each half of a surrogate pair separately; invalid UTF-8 as \ufffd).
    void String(std::string_view text);
    void Long(std::int64_t value);
    void ULong(std::uint64_t value);
    // Invariant general form with 7 (float) or 15 (double) significant digits: "0.1", "1E-05",
    // "1.677722E+07", "3"; negative zero is "0"; "NaN", "Infinity", "-Infinity" bare.
    void Float(float value);
    void Double(double value);
    void Bool(bool value) { Put(value ? std::string_view("True") : std::string_view("False")); }
    // A parsed value written back: null, texts, numbers and booleans as above, lists and maps with
    // their members in order, compact.
    void Tree(const JsonObject& value);

    std::string_view View() const { return {data_, used_}; }
    // The text written, in a string of exactly its size.
    std::string Take() const { return std::string(View()); }

private:
    void Grow(std::size_t count);

    // The room grows in place where the allocator can (a large block is moved by its pages, not
    // copied), and pages not yet written are not touched: no zero-filling ahead of the text.
    char* data_ = nullptr;
    std::size_t size_ = 0;   // the room
    std::size_t used_ = 0;   // the text written
};

// The buffer's text forms appended to a string.
struct JsonTextWriter {
    static void AppendLong(std::string& out, std::int64_t value) { Append(out, &JsonTextBuffer::Long, value); }
    static void AppendULong(std::string& out, std::uint64_t value) { Append(out, &JsonTextBuffer::ULong, value); }
    static void AppendFloat(std::string& out, float value) { Append(out, &JsonTextBuffer::Float, value); }
    static void AppendDouble(std::string& out, double value) { Append(out, &JsonTextBuffer::Double, value); }
    static void AppendBool(std::string& out, bool value) { out += value ? "True" : "False"; }
    static void AppendJsonObject(std::string& out, const JsonObject& value) {
        Append(out, &JsonTextBuffer::Tree, value);
    }

private:
    template <class Form, class Value>
    static void Append(std::string& out, Form form, const Value& value) {
        JsonTextBuffer buffer;
        (buffer.*form)(value);
        out += buffer.View();
    }
};

}  // namespace Lanmere::Corvane::Tools::detail
