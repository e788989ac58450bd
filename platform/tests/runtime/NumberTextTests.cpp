/*
 * Pins down the exact text that NumberText writes for doubles, floats and integers, and what its
 * parsers accept or refuse. Many tests are tables of input and expected text, and a row often goes
 * through both a direct call such as Fixed and the matching Format string, so the two routes must
 * agree. The tables favour values where rounding, the switch to exponent form or the limit of a
 * type decides the answer. The tests share no state, so a row can be added or removed alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/runtime/NumberText.h"

namespace Platform::NumberText {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct TextCase {
    double value;
    const char* expected;
};

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads as 0.3. Plain notation holds
// while the decimal exponent is at least -4 and below the precision: 0.0001 and 1e14 stay plain,
// 1e-5 and 1e15 do not.
TEST(NumberText, DoublesWriteG15ByDefault) {
    const TextCase cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {16777217.0, "16777217"},
        {-1234.5, "-1234.5"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {Inf, "Infinity"},
        {-Inf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
        EXPECT_EQ(Format(c.value, "G15"), c.expected) << c.expected;
    }
}

// The same rules with seven digits: 1234567 still fits, while 12345678 has decimal exponent 7 and
// is rounded to 1.234568E+07.
TEST(NumberText, FloatsWriteG7ByDefault) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.3333333"},
        {1e-5f, "1E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {16777217.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
        EXPECT_EQ(Format(c.value, "G"), c.expected) << c.expected;
    }
    // Here the argument is a double that holds 16777217 exactly, while the float literal in the
    // table has already become 16777216. Both round to the same seven digits.
    EXPECT_EQ(General(16777217.0, 7), "1.677722E+07");
}

TEST(NumberText, GeneralWithOtherPrecisions) {
    // The exponent 3 is not below the precision 2, so even a modest number takes the exponent
    // form.
    EXPECT_EQ(General(1234.5678, 2), "1.2E+03");
    EXPECT_EQ(General(123456.0, 4), "1.235E+05");
    // More digits than a double can carry are still taken from its exact binary value, not filled
    // with zeros.
    EXPECT_EQ(General(0.1, 20), "0.10000000000000000555");
    EXPECT_EQ(General(0.1, 17), "0.10000000000000001");
    // The case of the format letter carries over to the exponent mark.
    EXPECT_EQ(Format(1e-5, "g"), "1e-05");
    EXPECT_EQ(Format(2.0, ""), "2");
}

// Shortest means the fewest digits that read back to the same double, so 0.1 + 0.2 now shows its
// difference from 0.3. Size alone does not choose the notation: 1e15 takes an exponent, yet the
// larger 1234567890123456, which needs 16 digits, stays plain.
TEST(NumberText, RoundTripIsShortestAndReadsBack) {
    const TextCase cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {5e-324, "5E-324"},
        {-0.0, "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTrip(c.value), c.expected) << c.expected;
        EXPECT_EQ(Format(c.value, "R"), c.expected) << c.expected;
        EXPECT_EQ(TryParseDouble(c.expected), c.value) << c.expected;
    }
    // A float has 24 bits of precision, so the literal 2^24 + 1 is already 16777216 before the
    // call.
    EXPECT_EQ(RoundTrip(16777217.0f), "16777216");
    // The shortest digits must be sought among floats; widened to double first, 0.1f would need
    // 0.10000000149011612.
    EXPECT_EQ(RoundTrip(0.1f), "0.1");
}

// Rounding looks at the exact binary value, not at the decimal literal. Only a true tie goes to
// the even digit: 0.125 gives 0.12 and 0.375 gives 0.38, whereas 1.005 is stored slightly below
// the tie and simply rounds down. A negative value that rounds to zero keeps its sign, and a carry
// may add a digit and with it a group separator, as 999.995 shows.
TEST(NumberText, FixedRoundsTheExactBinaryValueHalfToEven) {
    const struct {
        double value;
        int decimals;
        const char* fixed;
        const char* grouped;
    } cases[] = {
        {2.675, 2, "2.67", "2.67"},  // binary value 2.67499999…
        {1.005, 2, "1.00", "1.00"},
        {0.125, 2, "0.12", "0.12"},  // exact tie: even digit
        {0.375, 2, "0.38", "0.38"},
        {2.5, 0, "2", "2"},
        {3.5, 0, "4", "4"},
        {999.995, 2, "1000.00", "1,000.00"},  // binary value 999.99500000000000454…
        {1234567.891, 2, "1234567.89", "1,234,567.89"},
        {-1234.5, 0, "-1234", "-1,234"},
        {12.0, 2, "12.00", "12.00"},
        {-0.001, 2, "-0.00", "-0.00"},
        {1e21, 1, "1000000000000000000000.0", "1,000,000,000,000,000,000,000.0"},
        {Inf, 2, "Infinity", "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed(c.value, c.decimals), c.fixed) << c.fixed;
        EXPECT_EQ(Grouped(c.value, c.decimals), c.grouped) << c.grouped;
        // Builds the format from the row, so 2 decimals become "F2" and "N2".
        const std::string digits = std::to_string(c.decimals);
        EXPECT_EQ(Format(c.value, "F" + digits), c.fixed) << c.fixed;
        EXPECT_EQ(Format(c.value, "N" + digits), c.grouped) << c.grouped;
    }
    // Without a digit count, F writes two decimals.
    EXPECT_EQ(Format(3.14159, "F"), "3.14");
    EXPECT_EQ(Fixed(0.1f, 2), "0.10");
    EXPECT_EQ(Fixed(2.675f, 2), "2.67");
}

// E writes six decimals unless told otherwise and pads the exponent to three digits, unlike G,
// which pads it to two.
TEST(NumberText, ExponentialForm) {
    EXPECT_EQ(Format(1234.5, "E"), "1.234500E+003");
    EXPECT_EQ(Format(1234.5, "e2"), "1.23e+003");
    EXPECT_EQ(Format(-0.00012, "E1"), "-1.2E-004");
    EXPECT_EQ(Format(0.0, "E2"), "0.00E+000");
}

TEST(NumberText, IntegerForms) {
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format(1234567, "N0"), "1,234,567");
    EXPECT_EQ(Format(-1234, "N2"), "-1,234.00");
    EXPECT_EQ(Format(123, "N0"), "123");
    EXPECT_EQ(Format(7, "F1"), "7.0");
    // The count after D is a minimum number of digits; the minus sign comes on top of it.
    EXPECT_EQ(Format(42, "D5"), "00042");
    EXPECT_EQ(Format(-42, "D5"), "-00042");
    // Hexadecimal shows the two's complement bits at the width of the argument's type: 8 digits
    // for a 32-bit -1, 16 for a 64-bit one.
    EXPECT_EQ(Format(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(Format(std::int64_t{-1}, "x"), "ffffffffffffffff");
    EXPECT_EQ(Format(255, "x4"), "00ff");
    EXPECT_EQ(Format(12345, "G3"), "1.23E+04");
    // Rounding to two digits carries through every nine, so the exponent grows from 4 to 5 and the
    // trailing zero is dropped.
    EXPECT_EQ(Format(99999, "G2"), "1E+05");
    EXPECT_EQ(Format(12345, "G9"), "12345");
}

TEST(NumberText, UnsupportedFormatsThrow) {
    EXPECT_THROW(Format(1.0, "0.00"), std::invalid_argument);
    EXPECT_THROW(Format(1.0, "P"), std::invalid_argument);
    // R belongs to floating-point values; an integer argument is refused although a double accepts
    // it.
    EXPECT_THROW(Format(1, "R"), std::invalid_argument);
    EXPECT_THROW(Format(1.0, "F12345"), std::invalid_argument);
}

// White space around the number and one sign are accepted, and leading zeros do not mean octal. A
// value one past either limit yields no result instead of wrapping or clamping.
TEST(NumberText, ParsesIntegers) {
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"42", 42},
        {"  -17 \t\r\n", -17},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1,000", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryParseInt32(c.text), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TryParseInt64(" -9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    // 2^32 is the first value that would turn into 0 if the result passed through 32 bits.
    EXPECT_EQ(TryParseInt64("4294967296"), 4294967296LL);
}

// Overflow and underflow differ: 1e400 is refused, while 1e-400 becomes zero. An exponent too long
// for an integer must not upset this, so 0e999999999999 is still zero. Infinity is accepted by its
// full name in either case shown, but not as "inf".
TEST(NumberText, ParsesFloatingPoint) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},
        {" -2.5E-03 ", -0.0025},
        {".5", 0.5},
        {"5.", 5.0},
        {"+1e+5", 1e5},
        {"0.1", 0.1},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 5e-324},
        {"1e-400", 0.0},
        {"0e999999999999", 0.0},
        {"Infinity", Inf},
        {"-infinity", -Inf},
        {"1e400", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.expected) << '"' << c.text << '"';

    // NaN never equals itself, so it cannot be a row of the table above.
    const auto nan = TryParseDouble(" NaN ");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    const auto negativeZero = TryParseDouble("-1e-400");
    ASSERT_TRUE(negativeZero.has_value());
    // Negative zero compares equal to 0.0; only the sign bit shows that the underflow kept the
    // minus.
    EXPECT_TRUE(std::signbit(*negativeZero));

    EXPECT_EQ(TryParseSingle("0.1"), 0.1f);
    EXPECT_EQ(TryParseSingle("3.4028235e38"), std::numeric_limits<float>::max());
    // The limit is that of float: 3.5e38 would fit a double easily.
    EXPECT_EQ(TryParseSingle("3.5e38"), std::nullopt);
    EXPECT_EQ(TryParseSingle("1e-50"), 0.0f);
}

}  // namespace
}  // namespace Platform::NumberText
