#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The platform's culture data, as far as the game asks for it: a culture by its name ("tr-TR", or a
// neutral "tr"), its two-letter ISO language code, its native and display (English) names and its
// number separators. The table holds the cultures of the languages the game has levels in, each as
// its specific and its neutral culture; any other name is not a known culture. Names are matched
// without regard to ASCII case, as the platform does. A culture is an immutable value.
struct CultureInfo {
    std::string Name;                   // canonical name: "tr-TR", "tr"
    std::string TwoLetterIsoLanguageName;   // lower case: "tr"
    std::string NativeName;             // in the culture's own language, its own casing: "Türkçe (Türkiye)"
    std::string DisplayName;            // in English: "Turkish (Türkiye)"
    std::string DecimalSeparator;       // "," or "."
    std::string GroupSeparator;         // "." "," or a (no-break) space

    // The culture of that name; none for a name the platform does not know.
    static std::optional<CultureInfo> Find(std::string_view name);
    // The invariant culture: "" name, "iv", "." and ",".
    static const CultureInfo& Invariant();
    // The process's current culture, by which display texts are cased and numbers written for
    // people: "en-US" until SetCurrent names a known culture (an unknown name changes nothing).
    // Main thread.
    static const CultureInfo& Current();
    static void SetCurrent(std::string_view name);

    // `text` with its first character upper-cased by this culture's rules (a Turkish or Azerbaijani
    // "i" becomes "İ"); the rest unchanged. Latin, Latin-1 and Cyrillic letters are known.
    std::string UpperFirst(std::string_view text) const;
    // `value` rounded to `decimals` decimals with this culture's decimal separator, no grouping.
    std::string FormatFixed(double value, int decimals) const;
};

// `text` upper-cased in ASCII only ("en-us" → "EN-US"): for identifiers, never for display texts.
std::string ToUpperAscii(std::string_view text);

}  // namespace Platform::Engine
