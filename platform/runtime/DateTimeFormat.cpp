/*
 * Turns DateTime values into text and back, driven by one pattern language. Format resolves a
 * one-letter specifier to its pattern and hands it to FormatCustom, which appends to a string
 * token by token. ParseExact resolves the pattern the same way, lets ReadTokens walk pattern and
 * text together through a Cursor, and collects what the text said in Fields. It then fills the
 * gaps, checks the ranges and leaves the time zone to AdjustZone. A bad pattern throws when
 * formatting but gives nullopt when parsing.
 */
#include "platform/runtime/DateTimeFormat.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/runtime/AsciiText.h"

namespace Platform {

namespace {

// Index 0 is January, so the formatter subtracts 1 from the month and the parser adds 1 to the
// index it finds.
constexpr std::string_view kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first to match the numbering of DayOfWeek, whose value indexes this table directly.
constexpr std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::string_view kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Scales between ticks and shorter fractions. The index is 7 minus the digit count, so callers
// must keep that count within 0 to 7.
constexpr std::int64_t kPowersOfTen[8] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};
// A tick is 100 nanoseconds, so a second has exactly seven decimal digits.
constexpr int kMaxFractionDigits = 7;
// Two-digit years read as 1930-2029.
constexpr int kTwoDigitYearMax = 2029;

[[noreturn]] void ThrowBadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// An empty result means the specifier is unknown, which both callers test for. Case matters: 'd'
// is the short date and 'D' the long one. The views point at string literals and so outlive the
// call. The quoted 'GMT' and 'Z' are plain text: writing them converts nothing, and reading them
// sets no zone.
std::string_view StandardPattern(char specifier) {
    switch (specifier) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

// Length of the run of equal characters starting at `pos`, at least 1; "yyyy-MM" at 0 gives 4.
// `pos` must lie inside the format.
std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// Reads the quoted literal that starts at `pos` (on the quote) into `out`, a backslash escaping the
// next character; answers the length taken, quotes included, or 0 for an unclosed quote.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out) {
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        const char c = format[i++];
        // `i` has already moved past the closing quote, so the difference counts both quotes: '-'
        // in quotes gives 3. Even an empty literal gives 2, which leaves 0 free to mean failure.
        if (c == quote) return i - pos;
        if (c == '\\') {
            // A backslash as the last character has nothing to escape, and the literal is unclosed
            // as well.
            if (i >= format.size()) return 0;
            out.push_back(format[i++]);
        } else {
            out.push_back(c);
        }
    }
    return 0;
}

// `width` is a minimum, not a limit: 7 at width 2 gives "07", 2005 at width 3 stays "2005". The
// value must not be negative, since the remainders would then not map to digits.
void AppendNumber(std::string& out, std::int64_t value, std::size_t width) {
    // Digits come out lowest first and are written back in reverse. Twenty places hold the 19
    // digits of the largest 64-bit value.
    char digits[20];
    std::size_t count = 0;
    // The body runs before the test so that zero still yields one digit.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = count; i < width; ++i) out.push_back('0');
    while (count > 0) out.push_back(digits[--count]);
}

// "+2" (width 1), "+02" (2) or "+02:00" (3 and more).
void AppendOffset(std::string& out, std::int64_t offsetTicks, std::size_t width) {
    if (offsetTicks >= 0) {
        out.push_back('+');
    } else {
        // The sign is written and removed first, so the divisions below work on a positive amount.
        // An offset of minus three and a half hours gives "-03:30" at width 3 and "-03" at width
        // 2, where the minutes are dropped.
        out.push_back('-');
        offsetTicks = -offsetTicks;
    }
    AppendNumber(out, offsetTicks / TimeSpan::TicksPerHour, width <= 1 ? 1 : 2);
    if (width >= 3) {
        out.push_back(':');
        AppendNumber(out, offsetTicks / TimeSpan::TicksPerMinute % 60, 2);
    }
}

// Appends `value` to `out` as the pattern asks. A run of one letter is a single token whose length
// picks the form, and `length` tells the loop how much of the pattern was used. Text already in
// `out` matters, because an empty 'F' fraction may remove the point before it.
void FormatCustom(DateTime value, std::string_view format, std::string& out) {
    int year = 0, month = 0, day = 0;
    value.GetDate(year, month, day);
    const std::int64_t ticks = value.Ticks();
    const int hour = value.Hour();
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        std::size_t length = 1;
        switch (ch) {
            case 'g':
                length = RepeatCount(format, i);
                out += "A.D.";
                break;
            case 'h':
                length = RepeatCount(format, i);
                // On the 12-hour clock, 0 and 12 both show as 12, and 13 shows as 1. Runs longer
                // than two letters pad no further than two digits.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min<std::size_t>(length, 2));
                break;
            case 'H':
                length = RepeatCount(format, i);
                AppendNumber(out, hour, std::min<std::size_t>(length, 2));
                break;
            case 'm':
                length = RepeatCount(format, i);
                AppendNumber(out, value.Minute(), std::min<std::size_t>(length, 2));
                break;
            case 's':
                length = RepeatCount(format, i);
                AppendNumber(out, value.Second(), std::min<std::size_t>(length, 2));
                break;
            case 'f':
            case 'F': {
                length = RepeatCount(format, i);
                // Must come before the division, because a longer run would index below the start
                // of kPowersOfTen.
                if (length > kMaxFractionDigits) ThrowBadFormat();
                // Cuts off rather than rounds: 1,239,999 ticks with "fff" are divided by 10,000
                // and give 123.
                std::int64_t fraction = ticks % TimeSpan::TicksPerSecond / kPowersOfTen[kMaxFractionDigits - length];
                if (ch == 'f') {
                    AppendNumber(out, fraction, length);
                    break;
                }
                std::size_t digits = length;
                // 'F' drops trailing zeros but keeps leading ones, because `digits` shrinks along
                // with the number. With "FFF", 50 milliseconds start as 50 at three digits and end
                // as 5 at two, written "05".
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
                // When no digit is left, the point written just before goes too, so "ss.FFF" on a
                // whole second ends in the seconds and not in a bare point.
                if (digits > 0) {
                    AppendNumber(out, fraction, digits);
                } else if (!out.empty() && out.back() == '.') {
                    out.pop_back();
                }
                break;
            }
            case 't':
                length = RepeatCount(format, i);
                if (length == 1) {
                    out.push_back(hour < 12 ? 'A' : 'P');
                } else {
                    out += hour < 12 ? "AM" : "PM";
                }
                break;
            case 'd':
                length = RepeatCount(format, i);
                if (length <= 2) {
                    AppendNumber(out, day, length);
                } else {
                    const auto weekday = static_cast<int>(value.DayOfWeek());
                    // Three letters give the abbreviation, four or more the full name.
                    out += length == 3 ? kDayAbbreviations[weekday] : kDayNames[weekday];
                }
                break;
            case 'M':
                length = RepeatCount(format, i);
                if (length <= 2) {
                    AppendNumber(out, month, length);
                } else {
                    out += length == 3 ? kMonthAbbreviations[month - 1] : kMonthNames[month - 1];
                }
                break;
            case 'y':
                length = RepeatCount(format, i);
                // Up to two letters show the year within its century: 2005 is "5" with "y" and
                // "05" with "yy". Longer runs show the whole year, padded to their length, so year
                // 33 is "0033" with "yyyy".
                AppendNumber(out, length <= 2 ? year % 100 : year, length);
                break;
            case 'z':
                length = RepeatCount(format, i);
                // A UTC value has offset zero without asking for the local zone; an unspecified
                // one is treated as local.
                AppendOffset(out,
                             value.Kind() == DateTimeKind::Utc ? 0 : DateTime::LocalUtcOffset(value).Ticks(),
                             length);
                break;
            // An unspecified value writes nothing here, which lets "o" carry the kind: an offset
            // for local, 'Z' for UTC, no suffix for unspecified.
            case 'K':
                if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, DateTime::LocalUtcOffset(value).Ticks(), 3);
                } else if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                }
                break;
            case '\'':
            case '"':
                length = ReadQuoted(format, i, out);
                if (length == 0) ThrowBadFormat();
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat();
                // Formats just the one character after the percent sign. This is how a single
                // letter is used as a custom token: "d" alone is the short date pattern, while
                // "%d" gives the day, such as "5".
                FormatCustom(value, format.substr(i + 1, 1), out);
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) ThrowBadFormat();
                out.push_back(format[i + 1]);
                length = 2;
                break;
            default:   // the separators ':' and '/' are themselves in the invariant culture
                out.push_back(ch);
                break;
        }
        i += length;
    }
}

// --- reading ---

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Narrows the view and copies nothing, so the result is valid only as long as the text behind `s`.
std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

enum class TimeMark { NotSet, Am, Pm };

// What the text said; -1 for a field it did not give.
struct Fields {
    // -1 can mark a missing field because the digit reader yields no negative numbers.
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    std::int64_t fraction = -1;   // ticks within the second
    TimeMark timeMark = TimeMark::NotSet;
    // Set by an 'h' token; the hour is then limited to 12 and combined with the AM/PM mark after
    // reading.
    bool hour12 = false;
    bool twoDigitYear = false;
    // Needed beside `offset`, since an offset of zero is a real zone and not the lack of one.
    bool zoneUsed = false;
    bool zoneUtc = false;
    std::int64_t offset = 0;   // ticks
};

// A field given twice must say the same both times.
bool SetOnce(int& field, int value) {
    // A first value is stored and so compares equal; a second one passes only if it agrees.
    if (field == -1) field = value;
    return field == value;
}

// A read position over the text, which it does not own. Match, MatchWord, Digits and Name leave
// the position alone when they fail, so a caller can try something else at the same place.
// Fraction differs: it keeps the digits it took even when it answers false.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Match(char c) {
        // Peek gives '\0' at the end, so the AtEnd test stops a '\0' in the pattern from matching
        // there and moving past the text.
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    // Case-insensitive, ASCII.
    bool MatchWord(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }
    void SkipWhite() {
        while (!AtEnd() && IsAsciiSpace(text_[pos_])) ++pos_;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Digits(std::size_t minDigits, std::size_t maxDigits, int& value) {
        const std::size_t start = pos_;
        std::int64_t number = 0;
        while (pos_ - start < maxDigits && Platform::IsAsciiDigit(Peek())) {
            number = number * 10 + (text_[pos_++] - '0');
            // Leaving as soon as the number passes the int range keeps the 64-bit sum from
            // overflowing on long digit runs; the check below then rejects it.
            if (number > INT32_MAX) break;
        }
        if (pos_ - start < minDigits || number > INT32_MAX) {
            // Gives the digits back, so failure has no effect on the position.
            pos_ = start;
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    // A token of `count` letters reads one or two digits when count is 1, else exactly count digits.
    bool DigitsFor(std::size_t count, int& value) { return count == 1 ? Digits(1, 2, value) : Digits(count, count, value); }
    // Up to maxDigits fraction digits as ticks; true when all maxDigits were there.
    bool Fraction(std::size_t maxDigits, std::int64_t& ticks) {
        std::size_t count = 0;
        std::int64_t number = 0;
        while (count < maxDigits && Platform::IsAsciiDigit(Peek())) {
            number = number * 10 + (text_[pos_++] - '0');
            ++count;
        }
        // Scales by the digits found, not by those allowed: "25" is 25 times 100,000, or 2,500,000
        // ticks, a quarter of a second. No digits give zero. `maxDigits` must not exceed 7.
        ticks = number * kPowersOfTen[kMaxFractionDigits - count];
        return count == maxDigits;
    }
    // The longest name of the list that the text starts with.
    bool Name(const std::string_view* names, int count, int& index) {
        std::size_t best = 0;
        for (int i = 0; i < count; ++i) {
            const std::size_t saved = pos_;
            // Names no longer than the best so far are skipped. The position is put back after
            // each try, so they are all compared at the same place, and it advances once at the
            // end by the winner's length.
            if (names[i].size() > best && MatchWord(names[i])) {
                best = names[i].size();
                index = i;
            }
            pos_ = saved;
        }
        pos_ += best;
        return best > 0;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// "+h", "+hh" (width 1, 2), or "+h[h][:]mm" (3 and more).
bool ReadOffset(Cursor& text, std::size_t width, std::int64_t& offset) {
    bool negative = false;
    if (text.Match('-')) {
        negative = true;
    } else if (!text.Match('+')) {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (width <= 2) {
        if (!text.DigitsFor(width, hours)) return false;
    } else {
        if (!text.Digits(1, 2, hours)) return false;
        // The result is ignored on purpose, since the colon is optional: "+05:30" and "+0530" read
        // alike.
        text.Match(':');
        if (!text.Digits(2, 2, minutes)) return false;
    }
    if (minutes >= 60) return false;
    offset = std::int64_t{hours} * TimeSpan::TicksPerHour + std::int64_t{minutes} * TimeSpan::TicksPerMinute;
    if (negative) offset = -offset;
    return true;
}

// Zones given twice must agree on the offset. `utc` is what RoundtripKind later looks at, and once
// set it stays set. A numeric "+00:00" passes false, so it is a zone at offset zero but does not
// count as a UTC mark.
bool SetZone(Fields& fields, std::int64_t offset, bool utc) {
    if (fields.zoneUsed && fields.offset != offset) return false;
    fields.zoneUsed = true;
    fields.offset = offset;
    fields.zoneUtc = fields.zoneUtc || utc;
    return true;
}

// The reading counterpart of FormatCustom. It stops with false at the first token that does not
// fit, leaving `fields` partly filled. Text left over after the last token is not an error here;
// the caller checks for it. Values are not range-checked yet, so a month of 13 passes.
bool ReadTokens(Cursor& text, std::string_view format, Fields& fields, bool innerWhite) {
    std::string literal;
    for (std::size_t i = 0; i < format.size();) {
        // White space is skipped before each token, which is why a space in the pattern needs no
        // match of its own in this mode.
        if (innerWhite) text.SkipWhite();
        const char ch = format[i];
        std::size_t length = 1;
        int number = 0;
        switch (ch) {
            case 'g':
                length = RepeatCount(format, i);
                if (!text.MatchWord("A.D.") && !text.MatchWord("AD")) return false;
                break;
            case 'y':
                length = RepeatCount(format, i);
                // Only notes the short form; ParseExact adds the century once everything is read.
                if (length <= 2) fields.twoDigitYear = true;
                if (!text.DigitsFor(length, number) || !SetOnce(fields.year, number)) return false;
                break;
            case 'M':
                length = RepeatCount(format, i);
                if (length <= 2) {
                    if (!text.DigitsFor(length, number)) return false;
                } else {
                    if (!text.Name(length == 3 ? kMonthAbbreviations : kMonthNames, 12, number)) return false;
                    // The table index starts at 0, the month at 1.
                    ++number;
                }
                if (!SetOnce(fields.month, number)) return false;
                break;
            case 'd':
                length = RepeatCount(format, i);
                if (length <= 2) {
                    if (!text.DigitsFor(length, number) || !SetOnce(fields.day, number)) return false;
                } else {
                    if (!text.Name(length == 3 ? kDayAbbreviations : kDayNames, 7, number)) return false;
                    if (!SetOnce(fields.dayOfWeek, number)) return false;
                }
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's': {
                length = RepeatCount(format, i);
                if (!text.DigitsFor(length < 2 ? 1 : 2, number)) return false;
                // 'h' and 'H' fill the same field, so a pattern with both needs the same number in
                // both places.
                int& field = ch == 'm' ? fields.minute : ch == 's' ? fields.second : fields.hour;
                if (ch == 'h') fields.hour12 = true;
                if (!SetOnce(field, number)) return false;
                break;
            }
            case 'f':
            case 'F': {
                length = RepeatCount(format, i);
                if (length > kMaxFractionDigits) return false;
                std::int64_t fraction = 0;
                // 'f' demands as many digits as letters, while 'F' takes what is there, even none.
                if (!text.Fraction(length, fraction) && ch == 'f') return false;
                if (fields.fraction == -1) fields.fraction = fraction;
                if (fields.fraction != fraction) return false;
                break;
            }
            case 't': {
                length = RepeatCount(format, i);
                TimeMark mark = TimeMark::NotSet;
                if (length == 1) {
                    if (text.Match('A')) mark = TimeMark::Am;
                    else if (text.Match('P')) mark = TimeMark::Pm;
                } else {
                    if (text.MatchWord("AM")) mark = TimeMark::Am;
                    else if (text.MatchWord("PM")) mark = TimeMark::Pm;
                }
                if (mark == TimeMark::NotSet) return false;
                if (fields.timeMark != TimeMark::NotSet && fields.timeMark != mark) return false;
                fields.timeMark = mark;
                break;
            }
            case 'z': {
                length = RepeatCount(format, i);
                std::int64_t offset = 0;
                if (!ReadOffset(text, length, offset) || !SetZone(fields, offset, false)) return false;
                break;
            }
            // With neither 'Z' nor a sign in the text, the token matches nothing and no zone is
            // set; the styles then decide the kind.
            case 'K':
                if (text.Match('Z')) {
                    if (!SetZone(fields, 0, true)) return false;
                } else if (text.Peek() == '+' || text.Peek() == '-') {
                    std::int64_t offset = 0;
                    if (!ReadOffset(text, 3, offset) || !SetZone(fields, offset, false)) return false;
                }
                break;
            case 'Z':
                if (!SetZone(fields, 0, true)) return false;
                if (!text.MatchWord("GMT") && !text.Match('Z')) return false;
                break;
            case '\'':
            case '"':
                literal.clear();
                length = ReadQuoted(format, i, literal);
                if (length == 0) return false;
                for (const char c : literal) {
                    // Under AllowInnerWhite a space inside a literal stands for a run of white
                    // space of any length, including none.
                    if (c == ' ' && innerWhite) {
                        text.SkipWhite();
                    } else if (!text.Match(c)) {
                        return false;
                    }
                }
                break;
            case '%':
                // The percent sign uses up no text; the next pass reads the letter after it as an
                // ordinary token.
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                break;
            case '\\':
                if (i + 1 >= format.size() || !text.Match(format[i + 1])) return false;
                length = 2;
                break;
            case '.':
                if (!text.Match('.')) {
                    // ".F…" stands for an optional fraction: its absence is fine.
                    if (i + 1 < format.size() && format[i + 1] == 'F') {
                        // Steps over the point and the whole run of 'F' together, so "ss.FFF" also
                        // accepts a text that ends at the seconds.
                        length = 1 + RepeatCount(format, i + 1);
                        break;
                    }
                    return false;
                }
                break;
            case ' ':
                if (!innerWhite && !text.Match(' ')) return false;
                break;
            default:
                if (format.substr(i, 3) == "GMT") {
                    // An unquoted GMT in the format is a zone.
                    length = 3;
                    if (!SetZone(fields, 0, false) || !text.MatchWord("GMT")) return false;
                } else if (!text.Match(ch)) {
                    return false;
                }
                break;
        }
        i += length;
    }
    return true;
}

// Where the parsed wall time stands in time, by its zone and the styles.
std::optional<DateTime> AdjustZone(std::int64_t ticks, Fields& fields, DateTimeStyles styles, bool timeOnly) {
    // Zones reach at most 14 hours either way; a wider offset makes the whole text invalid.
    if (fields.offset < -14 * TimeSpan::TicksPerHour || fields.offset > 14 * TimeSpan::TicksPerHour) {
        return std::nullopt;
    }
    const DateTime parsed(ticks, DateTimeKind::Unspecified);
    if (!fields.zoneUsed) {
        // AssumeLocal is tested first and so wins if AssumeUniversal is set too. The direct
        // returns are cases where the wall time already is the answer. The others fill in a zone
        // and go on to the shared conversion below.
        if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
            if (!HasStyle(styles, DateTimeStyles::AdjustToUniversal)) return DateTime(ticks, DateTimeKind::Local);
            fields.zoneUsed = true;
            fields.offset = DateTime::LocalUtcOffset(parsed).Ticks();
        } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
            if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) return DateTime(ticks, DateTimeKind::Utc);
            fields.zoneUsed = true;
            fields.offset = 0;
        } else {
            return parsed;
        }
    }
    // The text marked itself as UTC, so its ticks are kept as they stand and not moved to local
    // time.
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) && fields.zoneUtc) return DateTime(ticks, DateTimeKind::Utc);
    // Wall time minus offset is the UTC instant: 12:00 at +02:00 is 10:00.
    std::int64_t result = ticks - fields.offset;
    if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
        // Below zero is possible on 0001-01-01, where a time without a date may lie. Adding a day
        // keeps the time of day: 01:00 at +05:00 becomes 20:00.
        if (result < 0) result += TimeSpan::TicksPerDay;
        if (result < DateTime::MinTicks || result > DateTime::MaxTicks) return std::nullopt;
        return DateTime(result, DateTimeKind::Utc);
    }
    // These ticks fall on 0001-01-01, the date a time alone gets under NoCurrentDateDefault.
    if (ticks < TimeSpan::TicksPerDay) {
        // A time of day alone: today's offset.
        result += DateTime::LocalUtcOffset(timeOnly ? DateTime::Now() : parsed).Ticks();
        if (result < 0) result += TimeSpan::TicksPerDay;
    } else if (result < DateTime::MinTicks || result > DateTime::MaxTicks) {
        // The instant is off the calendar and cannot be made into a DateTime, which would throw,
        // so the offset is looked up for the wall time instead.
        result += DateTime::LocalUtcOffset(parsed).Ticks();
    } else {
        // The offset is asked for the UTC instant, not the wall time, since the text's wall time
        // belongs to another zone and could fall on the other side of a clock change.
        result += DateTime::LocalUtcOffset(DateTime(result, DateTimeKind::Utc)).Ticks();
    }
    if (result < DateTime::MinTicks || result > DateTime::MaxTicks) return std::nullopt;
    return DateTime(result, DateTimeKind::Local);
}

}  // namespace

std::string DateTimeFormat::Format(DateTime value, std::string_view format) {
    if (format.empty()) format = "G";
    // One character is a standard specifier, never a custom token.
    if (format.size() == 1) {
        const char specifier = format[0];
        format = StandardPattern(specifier);
        if (format.empty()) ThrowBadFormat();
        // The 'U' pattern shows no zone, so the conversion has to happen before formatting.
        if (specifier == 'U') value = value.ToUniversalTime();
    }
    std::string out;
    out.reserve(format.size() + 16);
    FormatCustom(value, format, out);
    return out;
}

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view format,
                                                   DateTimeStyles styles) {
    Fields fields;
    if (format.size() == 1) {
        const char specifier = format[0];
        format = StandardPattern(specifier);
        // The 'U' pattern has no zone token, so the zone is set in advance and AdjustZone treats
        // the text as UTC.
        if (specifier == 'U') SetZone(fields, 0, true);
    }
    // Covers both an empty format and an unknown specifier.
    if (format.empty()) return std::nullopt;
    // Pattern and text are both trimmed, so white space at the end of one needs no partner in the
    // other.
    if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) {
        format = TrimEnd(format);
        text = TrimEnd(text);
    }
    if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) {
        format = TrimStart(format);
        text = TrimStart(text);
    }

    Cursor cursor(text);
    if (!ReadTokens(cursor, format, fields, HasStyle(styles, DateTimeStyles::AllowInnerWhite))) return std::nullopt;
    if (!cursor.AtEnd()) return std::nullopt;

    if (fields.twoDigitYear) {
        if (fields.year >= 100) return std::nullopt;
        // Years above 29 go to the 1900s, the rest to the 2000s: 30 becomes 1930 and 29 becomes
        // 2029.
        fields.year += (kTwoDigitYearMax / 100 - (fields.year > kTwoDigitYearMax % 100 ? 1 : 0)) * 100;
    }
    if (fields.hour12) {
        // 12 PM stays 12 and 1 PM becomes 13. 12 AM becomes 0, as does a 12 without a mark.
        if (fields.hour > 12) return std::nullopt;
        if (fields.timeMark == TimeMark::Pm) {
            if (fields.hour != 12) fields.hour += 12;
        } else if (fields.hour == 12) {
            fields.hour = 0;
        }
    } else if ((fields.timeMark == TimeMark::Am && fields.hour >= 12) ||
               (fields.timeMark == TimeMark::Pm && fields.hour < 12)) {
        return std::nullopt;
    }

    // Missing date parts come from today (or 0001-01-01 when asked), missing time parts are zero.
    const bool timeOnly = fields.year == -1 && fields.month == -1 && fields.day == -1;
    // A year alone means 1 January of it. A month and day take the current year. A year and month
    // take day 1. A time alone takes today's date.
    if (fields.year == -1 || fields.month == -1 || fields.day == -1) {
        if (timeOnly && HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
            fields.year = fields.month = fields.day = 1;
        } else if (fields.month == -1 && fields.day == -1 && fields.year != -1) {
            fields.month = fields.day = 1;
        } else {
            int year = 0, month = 0, day = 0;
            DateTime::Now().GetDate(year, month, day);
            if (timeOnly) {
                fields.year = year;
                fields.month = month;
                fields.day = day;
            } else {
                if (fields.year == -1) fields.year = year;
                if (fields.month == -1) fields.month = 1;
                if (fields.day == -1) fields.day = 1;
            }
        }
    }
    if (fields.hour == -1) fields.hour = 0;
    if (fields.minute == -1) fields.minute = 0;
    if (fields.second == -1) fields.second = 0;

    // The order matters: year and month are checked before DaysInMonth is called with them.
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DateTime::DaysInMonth(fields.year, fields.month) || fields.hour > 23 || fields.minute > 59 ||
        fields.second > 59) {
        return std::nullopt;
    }
    const DateTime wall = DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
    // A missing fraction is -1 and must count as zero, not take away a tick.
    const std::int64_t ticks = wall.Ticks() + std::max<std::int64_t>(fields.fraction, 0);
    if (ticks > DateTime::MaxTicks) return std::nullopt;
    // A weekday in the text is checked against the date as written, before a zone conversion can
    // move it to another day.
    if (fields.dayOfWeek != -1 && fields.dayOfWeek != static_cast<int>(wall.DayOfWeek())) return std::nullopt;
    return AdjustZone(ticks, fields, styles, timeOnly);
}

}  // namespace Platform
