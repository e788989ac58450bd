/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, and what malformed input turns into. One
 * mixed string with characters of one, two and four bytes runs through the counting, conversion
 * and iteration tests. The malformed rows send one input through several functions, which must
 * agree on how many U+FFFD it yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Utf.h"

namespace Platform::Utf {
namespace {

// "kış" + U+1F600 (outside the basic plane) + "é"
const std::string Mixed = "k\xC4\xB1\xC5\x9F\xF0\x9F\x98\x80\xC3\xA9";

TEST(Utf, LengthsCountUtf16UnitsAndCodePoints) {
    // Only U+1F600 needs two UTF-16 units, so five code points make six units.
    EXPECT_EQ(Utf16Length(Mixed), 6u);
    EXPECT_EQ(CodePointCount(Mixed), 5u);
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
}

TEST(Utf, ConversionsRoundTrip) {
    const std::u16string utf16 = u"k\u0131\u015F\U0001F600\u00E9";
    const std::u32string utf32 = U"k\u0131\u015F\U0001F600\u00E9";
    EXPECT_EQ(ToUtf16(Mixed), utf16);
    EXPECT_EQ(ToUtf32(Mixed), utf32);
    EXPECT_EQ(ToUtf8(utf16), Mixed);
    EXPECT_EQ(ToUtf8(utf32), Mixed);
    EXPECT_EQ(ToUtf8(std::u32string(U"\U0010FFFF")), "\xF4\x8F\xBF\xBF");
}

TEST(Utf, IterationYieldsCodePointsWithOffsets) {
    std::u32string seen;
    std::vector<std::size_t> offsets;
    const CodePoints points(Mixed);
    for (auto it = points.begin(); it != points.end(); ++it) {
        seen.push_back(*it);
        offsets.push_back(it.Offset());
    }
    EXPECT_EQ(seen, ToUtf32(Mixed));
    // Offsets count bytes: the characters take 1, 2, 2, 4 and 2 bytes.
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 5, 9}));
    for (char32_t c : CodePoints("")) ADD_FAILURE() << "empty text yielded " << std::uint32_t(c);
}

// A sequence that begins correctly but is cut short gives one U+FFFD for the part read. Where the
// second byte already rules the sequence out, as with E0 80, the lead byte is replaced alone and
// each following byte counts again as a stray.
TEST(Utf, MalformedUtf8ReadsAsReplacementCharacters) {
    const struct {
        std::string input;
        std::u32string expected;
    } cases[] = {
        {"a\x80z", U"a\uFFFDz"},                        // stray continuation byte
        {"\xC3", U"\uFFFD"},                            // truncated at the end
        {"\xE2\x82z", U"\uFFFDz"},                      // truncated three-byte form: one U+FFFD
        {"\xF0\x9F\x98z", U"\uFFFDz"},                  // truncated four-byte form: one U+FFFD
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong "/"
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},        // overlong three-byte form
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xFF\xFEok", U"\uFFFD\uFFFDok"},
        {"\xC3\xA9\xC3", U"\u00E9\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf32(c.input), c.expected) << testing::PrintToString(c.input);
        EXPECT_FALSE(IsValid(c.input));
        EXPECT_EQ(Sanitize(c.input), ToUtf8(c.expected));
        // The sizes can be compared because every expected character lies in the basic plane and
        // takes one UTF-16 unit.
        EXPECT_EQ(Utf16Length(c.input), c.expected.size());
    }
    EXPECT_TRUE(IsValid(Mixed));
    // These bytes are a properly encoded U+FFFD, so validity cannot be judged by looking for that
    // character in the decoded text.
    EXPECT_TRUE(IsValid("\xEF\xBF\xBD"));
}

TEST(Utf, UnpairedSurrogatesAndInvalidScalarsBecomeReplacement) {
    EXPECT_EQ(ToUtf8(std::u16string(u"a\xD800z")), "a\xEF\xBF\xBDz");
    // A low surrogate before a high one forms no pair, so each is replaced separately.
    EXPECT_EQ(ToUtf8(std::u16string(u"\xDC00\xD83D")), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u32string(U"\x110000")), "\xEF\xBF\xBD");
    // Surrogate values are not characters in UTF-32 either, even though they fit the type.
    EXPECT_EQ(ToUtf8(std::u32string(1, char32_t(0xDFFF))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Platform::Utf
