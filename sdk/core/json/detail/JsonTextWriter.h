#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {
class JsonObject;
}

namespace Lanmere::Corvane::Tools::detail {

// The text forms of the SDK JSON writer for the kinds that need no type knowledge; the record and
// container walk (Serializer) and JsonObject's own text both write through these.
struct JsonTextWriter {
    // A JSON string: \b \t \n \f \r \" \\ as two-character escapes, the code units 32 to 126 as they
    // are (the slash included), every other UTF-16 code unit of the UTF-8 text as \u and four
    // lower-case hex digits (each half of a surrogate pair separately; invalid UTF-8 as \ufffd).
    static void AppendString(std::string& out, std::string_view text);
    static void AppendLong(std::string& out, std::int64_t value);
    static void AppendULong(std::string& out, std::uint64_t value);
    // Invariant general form with 7 (float) or 15 (double) significant digits: "0.1", "1E-05",
    // "1.677722E+07", "3"; negative zero is "0"; "NaN", "Infinity", "-Infinity" bare.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
    static void AppendBool(std::string& out, bool value) { out += value ? "True" : "False"; }
    // A parsed value written back: null, texts, numbers and booleans as above, lists and maps with
    // their members in order, compact.
    static void AppendJsonObject(std::string& out, const JsonObject& value);
};

}  // namespace Lanmere::Corvane::Tools::detail
