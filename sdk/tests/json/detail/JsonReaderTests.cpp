#include "sdk/core/json/detail/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

// Plain integers and floats are read without the general number scanner: each must read as the
// scanner reads it, kind, value and sign of zero included.
TEST(JsonReader, PlainNumbersReadAsTheGeneralScannerReadsThem) {
    for (const char* word :
         {"0", "-0", "007", "42", "-42", "123456789012345678", "-123456789012345678", "1234567890123456789",
          "9223372036854775807", "-9223372036854775808", "9223372036854775808", "1.5", "-1.5", "0.0", "-0.0", "00.10",
          "1e5", "1E+5", "1e-5", "-2.5E-3", "1.0e0", "123.456e7", "0.1", "0.30000000000000004", "1e308", "1e309",
          "-1e400", "1e-320", "1e-400", "-1e-400", "4.9e-324", "1.7976931348623157e308", "2.2250738585072014e-308",
          "1.", "1e", "1e+", "-", "--1", "1-", "1.2.3", "12abc"}) {
        const JsonObject read = JsonReader(word).ParseValue();
        const std::string_view text(word);
        if (text.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t expected = 0;
            if (!ParseInt64(text, NumberStyle::Any, expected)) expected = 0;
            ASSERT_NE(read.AsLong(), nullptr) << word;
            EXPECT_EQ(*read.AsLong(), expected) << word;
        } else {
            double expected = 0;
            if (!ParseDouble(text, NumberStyle::Any, expected)) expected = 0;
            ASSERT_NE(read.AsDouble(), nullptr) << word;
            EXPECT_EQ(*read.AsDouble(), expected) << word;
            EXPECT_EQ(std::signbit(*read.AsDouble()), std::signbit(expected)) << word;
        }
    }
}

// Texts are scanned sixteen bytes at a time, then eight, then one: a quote or backslash at any place
// in a word must be seen, next to ASCII letters or bytes with the high bit set alike.
TEST(JsonReader, TextsEndAndEscapeAtAnyPlace) {
    constexpr std::size_t length = 40;
    for (const char filler : {'a', '\xE9'}) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string body(length, filler);
            body[at] = '"';
            std::string read;
            JsonReader("\"" + body).ReadString(read);
            EXPECT_EQ(read, std::string(at, filler)) << at;
            body[at] = '\\';
            body.insert(at + 1, "n");
            JsonReader("\"" + body + "\"").ReadString(read);
            EXPECT_EQ(read, std::string(at, filler) + "\n" + std::string(length - 1 - at, filler)) << at;
        }
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::detail
