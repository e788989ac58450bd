/*
 * Looks up cultures in a fixed table and applies their rules to first letters and decimal
 * separators. Find copies a table row into a CultureInfo value, SetCurrent stores such a value in
 * one process-wide slot, and Current returns a reference to that slot. UpperFirst and FormatFixed
 * work from the fields of the culture they are called on, not from the current one.
 */
#include "platform/engine/CultureInfo.h"

#include <array>
#include <utility>

#include "platform/runtime/NumberText.h"

namespace Platform::Engine {
namespace {

// One table row serves two cultures: Find builds either the specific or the neutral one from it,
// with the same separators. Row order matters where two rows share a neutral name, since the first
// one wins.
struct CultureRow {
    const char* specific;
    const char* neutral;
    const char* nativeSpecific;
    const char* nativeNeutral;
    const char* displaySpecific;
    const char* displayNeutral;
    const char* decimal;
    const char* group;
};

// Our own culture data for the level cultures: specific name, neutral name, native names, English
// display names, decimal and group separators.
constexpr std::array<CultureRow, 13> CULTURE_ROWS{{
    {"en-US", "en", "English (United States)", "English", "English (United States)", "English", ".", ","},
    {"es-ES", "es", "espa\u00f1ol (Espa\u00f1a)", "espa\u00f1ol", "Spanish (Spain)", "Spanish", ",", "."},
    {"ru-RU", "ru", "\u0440\u0443\u0441\u0441\u043a\u0438\u0439 (\u0420\u043e\u0441\u0441\u0438\u044f)",
     "\u0440\u0443\u0441\u0441\u043a\u0438\u0439", "Russian (Russia)", "Russian", ",", "\u00a0"},
    {"tr-TR", "tr", "T\u00fcrk\u00e7e (T\u00fcrkiye)", "T\u00fcrk\u00e7e", "Turkish (T\u00fcrkiye)", "Turkish", ",", "."},
    {"uk-UA", "uk", "\u0443\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430 (\u0423\u043a\u0440\u0430\u0457\u043d\u0430)",
     "\u0443\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430", "Ukrainian (Ukraine)", "Ukrainian", ",", "\u00a0"},
    {"pl-PL", "pl", "polski (Polska)", "polski", "Polish (Poland)", "Polish", ",", "\u00a0"},
    {"pt-PT", "pt", "portugu\u00eas (Portugal)", "portugu\u00eas", "Portuguese (Portugal)", "Portuguese", ",", "\u00a0"},
    {"de-DE", "de", "Deutsch (Deutschland)", "Deutsch", "German (Germany)", "German", ",", "."},
    {"it-IT", "it", "italiano (Italia)", "italiano", "Italian (Italy)", "Italian", ",", "."},
    {"fr-FR", "fr", "fran\u00e7ais (France)", "fran\u00e7ais", "French (France)", "French", ",", "\u202f"},
    {"pt-BR", "pt", "portugu\u00eas (Brasil)", "portugu\u00eas", "Portuguese (Brazil)", "Portuguese", ",", "."},
    {"hu-HU", "hu", "magyar (Magyarorsz\u00e1g)", "magyar", "Hungarian (Hungary)", "Hungarian", ",", "\u00a0"},
    {"id-ID", "id", "Indonesia (Indonesia)", "Indonesia", "Indonesian (Indonesia)", "Indonesian", ",", "."},
}};

bool CultureNameEquals(std::string_view a, std::string_view b) { return ToUpperAscii(a) == ToUpperAscii(b); }

// Appends the UTF-8 form of `codePoint`.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Three bytes hold code points up to U+FFFF; there is no four-byte form here, so callers
        // must stay within that range.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::optional<CultureInfo> CultureInfo::Find(std::string_view name) {
    // All specific names are tried before any neutral one.
    for (const CultureRow& row : CULTURE_ROWS) {
        if (CultureNameEquals(name, row.specific)) {
            return CultureInfo{row.specific, row.neutral, row.nativeSpecific, row.displaySpecific, row.decimal, row.group};
        }
    }
    // A neutral name: the first specific culture of that language gives its separators (pt → pt-PT).
    for (const CultureRow& row : CULTURE_ROWS) {
        if (CultureNameEquals(name, row.neutral)) {
            return CultureInfo{row.neutral, row.neutral, row.nativeNeutral, row.displayNeutral, row.decimal, row.group};
        }
    }
    return std::nullopt;
}

const CultureInfo& CultureInfo::Invariant() {
    // The name is empty and not in the table, so this culture is reached only through here, not
    // through Find.
    static const CultureInfo invariant{"", "iv", "Invariant Language (Invariant Country)", "Invariant Language (Invariant Country)", ".", ","};
    return invariant;
}

namespace {
CultureInfo& CurrentCultureSlot() {
    // The dereference relies on the "en-US" row: removing it from the table would leave an empty
    // optional here.
    static CultureInfo current = *CultureInfo::Find("en-US");
    return current;
}
}  // namespace

const CultureInfo& CultureInfo::Current() { return CurrentCultureSlot(); }

void CultureInfo::SetCurrent(std::string_view name) {
    // The slot is overwritten in place, so a reference obtained earlier from Current shows the new
    // culture; copy the value to keep the old one.
    if (auto culture = Find(name)) CurrentCultureSlot() = std::move(*culture);
}

std::string CultureInfo::UpperFirst(std::string_view text) const {
    if (text.empty()) return {};
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        std::string out;
        // The dotted capital İ takes two bytes in UTF-8, so the result is one byte longer than the
        // text.
        if (first == 'i' && (TwoLetterIsoLanguageName == "tr" || TwoLetterIsoLanguageName == "az")) {
            AppendUtf8(out, U'\u0130');
        } else {
            out += (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : static_cast<char>(first);
        }
        out.append(text.substr(1));
        return out;
    }
    // A two-byte letter: Latin-1 (U+00E0..U+00FE but the division sign) and Cyrillic (U+0430..U+045F).
    if ((first & 0xE0) == 0xC0 && text.size() >= 2) {
        // Joins five bits of the lead byte with six of the next: "é" is C3 A9, which gives (3 <<
        // 6) | 0x29 = 0xE9, and 0x20 less is 0xC9, "É".
        char32_t codePoint = (static_cast<char32_t>(first & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F);
        // U+00F7 is the division sign and has no capital. U+00FF is left out because its capital,
        // U+0178, is not 0x20 below it.
        if (codePoint >= 0xE0 && codePoint <= 0xFE && codePoint != 0xF7) {
            codePoint -= 0x20;
        } else if (codePoint >= 0x430 && codePoint <= 0x44F) {
            codePoint -= 0x20;
        } else if (codePoint >= 0x450 && codePoint <= 0x45F) {
            // This Cyrillic block lies 0x50 above its capitals, not 0x20: "ё" U+0451 becomes "Ё"
            // U+0401.
            codePoint -= 0x50;
        }
        std::string out;
        AppendUtf8(out, codePoint);
        out.append(text.substr(2));
        return out;
    }
    // Longer sequences, stray continuation bytes and a lone lead byte come back unchanged.
    return std::string(text);
}

std::string CultureInfo::FormatFixed(double value, int decimals) const {
    // Adding 0.0 turns a negative zero into a positive one, so that -0.0 is not written with a
    // minus sign.
    std::string text = NumberText::Fixed(value + 0.0, decimals);
    const std::size_t point = text.find('.');
    // With zero decimals there may be no point to replace. For a comma culture "1234.50" becomes
    // "1234,50".
    if (point != std::string::npos) text.replace(point, 1, DecimalSeparator);
    return text;
}

}  // namespace Platform::Engine
