/*
 * Pins down which JSON texts SafeParser::Execute accepts, which it quietly reads as null and which
 * make it throw JsonException. Tolerated texts run through a parameterised table whose results
 * Read turns back into compact text, so one string comparison covers both kind and content. The
 * remaining tests look at the JsonObject directly for number kinds, escapes and nesting depth.
 */
#include "sdk/core/json/SafeParser.h"

#include <gtest/gtest.h>

#include "sdk/core/json/JsonException.h"

namespace Lanmere::Corvane::Tools {
namespace {

// The compact text of a parse result, so a table can say what a text reads as.
std::string Read(std::string_view text) {
    const JsonObject value = SafeParser::Execute(text);
    // Null is answered first and strings get quotes, so a null result ("null") can't be mistaken
    // for a string holding that word ("\"null\"").
    if (value.IsNull()) return "null";
    if (value.GetKind() == JsonObject::Kind::String) return "\"" + value.StringValue() + "\"";
    return value.StringValue();
}

struct ToleranceCase {
    const char* text;
    const char* reads;
};

class SafeParserTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(SafeParserTolerance, ReadsAsTheSystemDoes) { EXPECT_EQ(Read(GetParam().text), GetParam().reads) << GetParam().text; }

// An unknown word costs more in a list than in an object: "[1,NaN]" reads as null altogether,
// while "{\"a\":NaN}" keeps the object with a null member. A repeated name keeps its first place
// but takes the last value.
INSTANTIATE_TEST_SUITE_P(
    Texts, SafeParserTolerance,
    ::testing::Values(ToleranceCase{"", "null"}, ToleranceCase{"   ", "null"}, ToleranceCase{"{} trailing words", "{}"},
                      ToleranceCase{"True", "True"}, ToleranceCase{"true", "True"}, ToleranceCase{"False", "False"},
                      ToleranceCase{"null", "null"}, ToleranceCase{"Null", "null"}, ToleranceCase{"TRUE", "null"},
                      ToleranceCase{"[1,2 ", "null"}, ToleranceCase{"[1,,2]", "[1,2]"}, ToleranceCase{"[1,}]", "[1,null]"},
                      ToleranceCase{"[:]", "null"}, ToleranceCase{"[1,NaN]", "null"}, ToleranceCase{"{\"a\" 1}", "null"},
                      ToleranceCase{"{a:1}", "null"}, ToleranceCase{"{\"a\":NaN}", "{\"a\":null}"},
                      ToleranceCase{"{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":2,\"b\":3}"},
                      ToleranceCase{" \xC2\xA0[ 1 ,\n2\t]", "[1,2]"}, ToleranceCase{"\"abc", "\"abc\""},
                      ToleranceCase{"\"a\\qb\"", "\"ab\""}, ToleranceCase{"\"a\\", "\"a\""}));

TEST(SafeParser, FailsWhereItNeedsATokenAndTheTextHasEnded) {
    // The trailing blank matters: "[1,2" throws here, while "[1,2 " is in the table above and
    // reads as null.
    for (const char* text : {"[1,2", "[", "{", "{\"a\":1", "{1:2}", "\"\\u00e", "\"\\u00zz\""}) {
        EXPECT_THROW(SafeParser::Execute(text), JsonException) << text;
    }
}

TEST(SafeParser, NumbersKeepTheirKind) {
    struct Case {
        const char* text;
        JsonObject::Kind kind;
        double value;
    };
    // A point or an exponent makes a Double, otherwise the kind is Long. Text that is malformed or
    // out of range keeps that kind with value 0, so "1e400" gives 0, not infinity.
    for (const Case& c : {Case{"12", JsonObject::Kind::Long, 12}, Case{"-7", JsonObject::Kind::Long, -7},
                          Case{"12.0", JsonObject::Kind::Double, 12}, Case{"1e2", JsonObject::Kind::Double, 100},
                          Case{"-2.5E-1", JsonObject::Kind::Double, -0.25},
                          Case{"99999999999999999999", JsonObject::Kind::Long, 0}, Case{"-", JsonObject::Kind::Long, 0},
                          Case{"12abc", JsonObject::Kind::Long, 0}, Case{"0x10", JsonObject::Kind::Long, 0},
                          Case{"-Infinity", JsonObject::Kind::Long, 0}, Case{"1.2.3", JsonObject::Kind::Double, 0},
                          Case{"1e400", JsonObject::Kind::Double, 0}}) {
        const JsonObject value = SafeParser::Execute(c.text);
        EXPECT_EQ(value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(value.DoubleValue(), c.value) << c.text;
    }
}

TEST(SafeParser, EscapesGiveTheirCharacters) {
    EXPECT_EQ(SafeParser::Execute(R"("\u00E9\u00e9")").StringValue(), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(SafeParser::Execute(R"("\"\\\/\b\f\n\r\t")").StringValue(), "\"\\/\b\f\n\r\t");
    // A surrogate pair joins into one code point; a lone half becomes U+FFFD.
    EXPECT_EQ(SafeParser::Execute(R"("\ud83d\ude00")").StringValue(), "\xF0\x9F\x98\x80");
    // The half pair is replaced on its own; the x behind it must survive.
    EXPECT_EQ(SafeParser::Execute(R"("\ud83dx")").StringValue(), "\xEF\xBF\xBDx");
    // Raw UTF-8 passes through.
    EXPECT_EQ(SafeParser::Execute("\"\xC3\xA9\"").StringValue(), "\xC3\xA9");
}

TEST(SafeParser, DeepNestingFailsInsteadOfExhaustingTheStack) {
    const std::string deep(SafeParser::MaxDepth + 1, '[');
    EXPECT_THROW(SafeParser::Execute(deep + "]"), JsonException);
    // Nesting of 50 levels, closed in full, must still parse, so the depth limit doesn't reach
    // ordinary data.
    const std::string fine(50, '[');
    EXPECT_EQ(SafeParser::Execute(fine + std::string(50, ']')).GetKind(), JsonObject::Kind::List);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
