#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace Platform {

// Date and time texts in the invariant culture (Gregorian calendar, English names, AM/PM, "/" and
// ":" separators), following the base library of the system's runtime.
//
// A format of one character is a standard format: "o"/"O" round trip
// ("2026-01-01T00:00:00.0000000Z", "+02:00" for local, nothing for unspecified), "s" sortable,
// "u" universal sortable (not converted), "U" full date in UTC, "r"/"R" RFC 1123 (not converted),
// "d" "MM/dd/yyyy", "D" "dddd, dd MMMM yyyy", "f", "F", "g", "G" "MM/dd/yyyy HH:mm:ss", "m"/"M",
// "t" "HH:mm", "T" "HH:mm:ss", "y"/"Y". Any other format is custom:
//   y yy yyy… year (yy: last two digits; on reading, 00-29 are 20xx and 30-99 19xx)
//   M MM month, MMM MMMM its name; d dd day, ddd dddd the day's name (checked when read)
//   H HH h hh hour (24 / 12), m mm minute, s ss second, t tt "A"/"P" or "AM"/"PM"
//   f… (1-7) fraction digits; F… the same without trailing zeros, and when nothing is left a
//   preceding "." goes too; on reading, ".F…" may be absent
//   z zz zzz offset ("+2", "+02", "+02:00"), K "Z" / offset / nothing by kind, g era "A.D."
//   ':' and '/' the separators, '…' and "…" literal text, \c one literal character, %c the single
//   specifier c, anything else itself.
// A text with an offset or "Z" is read as local time unless the styles say otherwise.
class DateTimeFormat {
public:
    // Throws std::invalid_argument for an invalid format (unclosed quote, more than seven fraction
    // digits, unknown standard format).
    static std::string Format(DateTime value, std::string_view format);

    // The text must match the whole format; anything else (including an invalid format or a date
    // outside the calendar) gives nullopt.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeStyles styles = DateTimeStyles::None);
};

}  // namespace Platform
