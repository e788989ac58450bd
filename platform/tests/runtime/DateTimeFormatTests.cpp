#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/runtime/DateTimeFormat.h"
#include "platform/runtime/WallClock.h"

namespace Platform {
namespace {

// A Thursday afternoon with every fraction digit set.
const DateTime kSample = DateTime(2026, 3, 5, 14, 7, 9).AddTicks(1'234'567);

class DateTimeFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        DateTime::SetLocalOffsetForTests(TimeSpan(2, 0, 0));
        WallClock::Set([] { return DateTime(2026, 7, 20, 9, 0, 0, DateTimeKind::Utc); });
    }
    void TearDown() override {
        DateTime::SetLocalOffsetForTests(std::nullopt);
        WallClock::Reset();
    }
};

struct FormatCase {
    DateTime value;
    const char* format;
    const char* text;
};

TEST_F(DateTimeFormatTest, CustomAndStandardFormats) {
    const DateTime midnight(2005, 1, 2);
    const DateTime half = DateTime(2026, 3, 5, 14, 7, 9, 500);
    const FormatCase cases[] = {
        {kSample, "MM/dd/yyyy HH:mm:ss", "03/05/2026 14:07:09"},
        {kSample, "HH:mm:ss.fff", "14:07:09.123"},
        {kSample, "yyyyMMdd", "20260305"},
        {kSample, "dd/MM/yyyy", "05/03/2026"},
        {kSample, "yyyyMMdd_HHmmss", "20260305_140709"},
        {kSample, "d/M/yy h:m:s tt", "5/3/26 2:7:9 PM"},
        {kSample, "hh t", "02 P"},
        {kSample, "dddd, dd MMMM yyyy", "Thursday, 05 March 2026"},
        {kSample, "ddd dd MMM", "Thu 05 Mar"},
        {kSample, "fffffff FFFFFFF f", "1234567 1234567 1"},
        {kSample, "'at' HH\\h \"m\"m", "at 14h m7"},
        {kSample, "'it\\'s' %d", "it's 5"},
        {kSample, "yyyyy y g", "02026 26 A.D."},
        {midnight, "y yy hh tt", "5 05 12 AM"},
        {half, "ss.FFF", "09.5"},
        {midnight, "ss.FFF|ss.fff", "00|00.000"},
        {kSample, "", "03/05/2026 14:07:09"},
        {kSample, "G", "03/05/2026 14:07:09"},
        {kSample, "g", "03/05/2026 14:07"},
        {kSample, "d", "03/05/2026"},
        {kSample, "D", "Thursday, 05 March 2026"},
        {kSample, "f", "Thursday, 05 March 2026 14:07"},
        {kSample, "t", "14:07"},
        {kSample, "T", "14:07:09"},
        {kSample, "m", "March 05"},
        {kSample, "y", "2026 March"},
        {kSample, "s", "2026-03-05T14:07:09"},
        {kSample, "u", "2026-03-05 14:07:09Z"},
        {kSample, "r", "Thu, 05 Mar 2026 14:07:09 GMT"},
        {DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Local), "U", "Thursday, 05 March 2026 12:07:09"},
        {DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Local), "z|zz|zzz|K", "+2|+02|+02:00|+02:00"},
        {DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Utc), "zzz|K", "+00:00|Z"},
        {kSample, "zzz|K|", "+02:00||"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeFormat::Format(c.value, c.format), c.text) << c.format;
}

TEST_F(DateTimeFormatTest, InvalidFormatsThrow) {
    for (const char* format : {"'unclosed", "ffffffff", "x", "%", "yyyy\\", "'a\\"}) {
        EXPECT_THROW(DateTimeFormat::Format(kSample, format), std::invalid_argument) << format;
        EXPECT_EQ(DateTimeFormat::ParseExact("2026", format), std::nullopt) << format;
    }
}

struct ParseCase {
    const char* text;
    const char* format;
    std::optional<DateTime> expected;
    DateTimeStyles styles = DateTimeStyles::None;
};

TEST_F(DateTimeFormatTest, ParseExactReadsWhatTheFormatSays) {
    const ParseCase cases[] = {
        {"03/05/2026 14:07:09", "MM/dd/yyyy HH:mm:ss", DateTime(2026, 3, 5, 14, 7, 9)},
        {"20260305", "yyyyMMdd", DateTime(2026, 3, 5)},
        {"05/03/2026", "dd/MM/yyyy", DateTime(2026, 3, 5)},
        {"14:07:09.123", "HH:mm:ss.fff", DateTime(2026, 7, 20, 14, 7, 9, 123)},   // today from the wall clock
        {"5/3/26 2:07 PM", "d/M/yy h:mm tt", DateTime(2026, 3, 5, 14, 7, 0)},
        {"12:30 am", "hh:mm tt", DateTime(1, 1, 1, 0, 30, 0), DateTimeStyles::NoCurrentDateDefault},
        {"30 29", "yy", std::nullopt},
        {"30", "yy", DateTime(1930, 1, 1)},
        {"29", "yy", DateTime(2029, 1, 1)},
        {"thursday 05 march 2026", "dddd dd MMMM yyyy", DateTime(2026, 3, 5)},
        {"Thu, 05 Mar 2026 14:07:09 GMT", "r", DateTime(2026, 3, 5, 14, 7, 9)},
        {"14:07:09.5", "HH:mm:ss.FFF", DateTime(2026, 7, 20, 14, 7, 9, 500)},
        {"14:07:09", "HH:mm:ss.FFF", DateTime(2026, 7, 20, 14, 7, 9)},
        {"2026 at 'x'", "yyyy 'at' \\'x\\'", DateTime(2026, 1, 1)},
        {"  20260305 ", "yyyyMMdd", DateTime(2026, 3, 5), DateTimeStyles::AllowWhiteSpaces},
        {"2026 03  05", "yyyy MM dd", DateTime(2026, 3, 5), DateTimeStyles::AllowInnerWhite},
        // A text with an offset is converted to local time (here UTC+2).
        {"2026-03-05T14:07:09+05:00", "yyyy-MM-ddTHH:mm:sszzz", DateTime(2026, 3, 5, 11, 7, 9, DateTimeKind::Local)},
        {"2026-03-05T14:07:09-0130", "yyyy-MM-ddTHH:mm:sszzz", DateTime(2026, 3, 5, 17, 37, 9, DateTimeKind::Local)},
        {"20260305 14", "yyyyMMdd HH", DateTime(2026, 3, 5, 12, 0, 0, DateTimeKind::Utc),
         DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTimeFormat::ParseExact(c.text, c.format, c.styles);
        EXPECT_EQ(parsed, c.expected) << c.text;
        if (parsed && c.expected) {
            EXPECT_EQ(parsed->Kind(), c.expected->Kind()) << c.text;
        }
    }
}

TEST_F(DateTimeFormatTest, ParseExactRefusesMalformedText) {
    const ParseCase cases[] = {
        {"3/05/2026 14:07:09", "MM/dd/yyyy HH:mm:ss", std::nullopt},
        {"03/05/2026 14:07", "MM/dd/yyyy HH:mm:ss", std::nullopt},
        {"03/05/2026 14:07:09 ", "MM/dd/yyyy HH:mm:ss", std::nullopt},
        {" 03/05/2026 14:07:09", "MM/dd/yyyy HH:mm:ss", std::nullopt},
        {"02/30/2026 00:00:00", "MM/dd/yyyy HH:mm:ss", std::nullopt},
        {"13/01/2026", "dd/MM/yyyy", DateTime(2026, 1, 13)},
        {"13/01/2026", "MM/dd/yyyy", std::nullopt},
        {"03-05-2026", "MM/dd/yyyy", std::nullopt},
        {"20260305x", "yyyyMMdd", std::nullopt},
        {"2026035", "yyyyMMdd", std::nullopt},
        {"2026+305", "yyyyMMdd", std::nullopt},
        {"", "yyyyMMdd", std::nullopt},
        {"24:00:00.000", "HH:mm:ss.fff", std::nullopt},
        {"14:07:09.12", "HH:mm:ss.fff", std::nullopt},
        {"14:07:09.1234", "HH:mm:ss.fff", std::nullopt},
        {"14:60:09.123", "HH:mm:ss.fff", std::nullopt},
        {"Fri 05 Mar 2026", "ddd dd MMM yyyy", std::nullopt},
        {"11:00 PM", "HH:mm tt", std::nullopt},
        {"13:00 PM", "hh:mm tt", std::nullopt},
        {"00000101", "yyyyMMdd", std::nullopt},
        {"2026-03-05T14:07:09+15:00", "yyyy-MM-ddTHH:mm:sszzz", std::nullopt},
        {"2026-03-05T14:07:09+02:60", "yyyy-MM-ddTHH:mm:sszzz", std::nullopt},
        {"05 05", "dd MM", DateTime(2026, 5, 5)},
        {"05 06", "dd dd", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeFormat::ParseExact(c.text, c.format, c.styles), c.expected) << c.text;
}

struct RoundTripCase {
    DateTime value;
    const char* text;
};

TEST_F(DateTimeFormatTest, RoundTripTextBothWays) {
    DateTime::SetLocalOffsetForTests(TimeSpan(-3, -30, 0));
    const RoundTripCase cases[] = {
        {DateTime(2026, 1, 1, DateTimeKind::Utc), "2026-01-01T00:00:00.0000000Z"},
        {DateTime(2026, 6, 15, 8, 30, 0, DateTimeKind::Local).AddTicks(1'234'567), "2026-06-15T08:30:00.1234567-03:30"},
        {kSample, "2026-03-05T14:07:09.1234567"},
        {DateTime::MinValue, "0001-01-01T00:00:00.0000000"},
        {DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString("o"), c.text);
        const auto parsed = DateTime::ParseExact(c.text, "o", DateTimeStyles::RoundtripKind);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    }
    // Without the round-trip style a UTC text becomes local time; an offset from elsewhere is converted.
    const auto fromUtc = DateTime::ParseExact("2026-01-01T00:00:00.0000000Z", "o");
    ASSERT_TRUE(fromUtc.has_value());
    EXPECT_EQ(fromUtc->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*fromUtc, DateTime(2025, 12, 31, 20, 30, 0));
    EXPECT_EQ(DateTime::ParseExact("2026-01-01T00:00:00.0000000+01:00", "O", DateTimeStyles::RoundtripKind),
              DateTime(2025, 12, 31, 19, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::ParseExact("2026-01-01T00:00:00.0000000+01:00", "o", DateTimeStyles::AdjustToUniversal),
              DateTime(2025, 12, 31, 23, 0, 0, DateTimeKind::Utc));
    for (const char* bad : {"2026-01-01T00:00:00Z", "2026-01-01T00:00:00.000000Z", "2026-01-01T00:00:00.0000000Zx",
                            "2026-01-01 00:00:00.0000000", "2026-01-01T00:00:00.0000000+1"}) {
        EXPECT_EQ(DateTime::ParseExact(bad, "o", DateTimeStyles::RoundtripKind), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace Platform
