/*
 * Applies a language's rules to letter case, sorting, numbers and month names by way of ICU. The
 * constructor turns a language tag into an ICU locale ID and settles the canonical name and the
 * Turkish casing flag, which the other methods then read. Case mapping goes through the text one
 * code point at a time, comparison uses two collators opened at the first Compare, and number and
 * month texts open an ICU format for the length of a call. An empty name marks the invariant
 * culture, which takes branches of its own. The current culture is one pointer shared by the
 * process, and while it is empty the invariant culture stands in.
 */
#include "platform/runtime/Culture.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Utf.h"

namespace Platform {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

}  // namespace

// The ICU locale ID, and its collators made on first use (one per strength).
struct Culture::Impl {
    std::string locale;   // "" for the root locale
    // A once_flag can be neither copied nor moved; Culture can still move because it hands over
    // the pointer to Impl.
    std::once_flag once;
    Collator tertiary;
    Collator secondary;

    Collator Open(UCollationStrength strength) const {
        UErrorCode status = U_ZERO_ERROR;
        // The handle goes into its owner before the status is looked at, so it is closed even when
        // the next line throws.
        Collator collator(ucol_open(locale.c_str(), &status));
        if (U_FAILURE(status) || !collator) throw std::runtime_error("no collation for this culture");
        ucol_setStrength(collator.get(), strength);
        return collator;
    }
    // Both collators are opened together under one flag. If either fails, the exception leaves
    // call_once unfinished, and the next Compare tries again.
    void MakeCollators() {
        tertiary = Open(UCOL_TERTIARY);
        // Secondary strength tells letters and accents apart but not case: "a" equals "A", yet
        // differs from "á".
        secondary = Open(UCOL_SECONDARY);
    }
};

namespace {

constexpr UChar32 DottedCapitalI = 0x0130;
constexpr UChar32 DotlessSmallI = 0x0131;

// ASCII letters map without ICU, so texts in ASCII never load it.
UChar32 Upper(UChar32 c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    return u_toupper(c);
}
UChar32 Lower(UChar32 c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return u_tolower(c);
}

// What an ICU function writes into a buffer of chars, with more room when the first was too small;
// nothing when it fails.
template <class Write>
std::optional<std::string> ReadInto(int32_t capacity, Write write) {
    std::string out(std::size_t(capacity), '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = write(out.data(), int32_t(out.size()), status);
        // ICU reports the full length even when the buffer was too small, so the second attempt
        // has room for the text and its closing zero. A text that fills the buffer exactly brings
        // the "not terminated" warning and is read again too.
        if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING) {
            out.assign(std::size_t(length) + 1, '\0');
            continue;
        }
        if (U_FAILURE(status)) return std::nullopt;
        // Cuts off the unused zero bytes, which would otherwise count as part of the string.
        out.resize(std::size_t(length));
        return out;
    }
    return std::nullopt;
}

// DecodeNext moves `i` on past the letter it reads, so the loop has no step of its own. The size
// reserved is only a guess, since a mapped letter may take more bytes: "i" is one byte, the
// Turkish "İ" two.
template <class Map>
std::string MapLetters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) Utf::AppendUtf8(out, char32_t(map(UChar32(Utf::DecodeNext(text, i)))));
    return out;
}

}  // namespace

Culture::Culture(std::string_view name) : impl_(std::make_unique<Impl>()) {
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    // Leaving here keeps name_ empty, which is what IsInvariant tests, and the locale ID ""
    // selects ICU's root.
    if (tag.empty()) return;   // the root locale
    // The whole tag must read as a language tag.
    int32_t parsed = 0;
    const std::optional<std::string> locale = ReadInto(ULOC_FULLNAME_CAPACITY, [&](char* out, int32_t capacity, UErrorCode& status) {
        return uloc_forLanguageTag(tag.c_str(), out, capacity, &parsed, &status);
    });
    // ICU can succeed on the front part of a tag and stop at a piece it cannot read, so success
    // alone is not enough: for "en-US" `parsed` must be 5.
    if (!locale || parsed != int32_t(tag.size())) throw std::invalid_argument("unknown culture \"" + std::string(name) + "\"");
    impl_->locale = *locale;
    name_ = ReadInto(ULOC_FULLNAME_CAPACITY, [&](char* out, int32_t capacity, UErrorCode& status) {
                return uloc_toLanguageTag(impl_->locale.c_str(), out, capacity, false, &status);
            }).value_or(tag);
    const std::string language = ReadInto(ULOC_LANG_CAPACITY, [&](char* out, int32_t capacity, UErrorCode& status) {
                                     return uloc_getLanguage(impl_->locale.c_str(), out, capacity, &status);
                                 }).value_or("");
    // The language is taken from the locale ID, so the region makes no difference: "tr" and
    // "tr-TR" both get the Turkish rule.
    turkishCasing_ = language == "tr" || language == "az";
}

Culture::~Culture() = default;
Culture::Culture(Culture&&) noexcept = default;
Culture& Culture::operator=(Culture&&) noexcept = default;

// Made at the first call and kept until the program ends, so callers may hold the reference.
const Culture& Culture::Invariant() {
    static const Culture invariant("");
    return invariant;
}

std::string Culture::ToUpper(std::string_view text) const {
    // "i" is the one letter that needs a rule here, because Unicode's own mapping already takes
    // "ı" to "I".
    if (turkishCasing_) return MapLetters(text, [](UChar32 c) { return c == 'i' ? DottedCapitalI : Upper(c); });
    if (IsInvariant()) return MapLetters(text, [](UChar32 c) { return c == DotlessSmallI ? c : Upper(c); });
    return MapLetters(text, [](UChar32 c) { return Upper(c); });
}

std::string Culture::ToLower(std::string_view text) const {
    // The mirror case: "I" needs the rule, while Unicode's mapping already takes "İ" to "i".
    if (turkishCasing_) return MapLetters(text, [](UChar32 c) { return c == 'I' ? DotlessSmallI : Lower(c); });
    if (IsInvariant()) return MapLetters(text, [](UChar32 c) { return c == DottedCapitalI ? c : Lower(c); });
    return MapLetters(text, [](UChar32 c) { return Lower(c); });
}

int Culture::Compare(std::string_view a, std::string_view b, CompareOptions options) const {
    // call_once lets several threads compare with the same culture while the collators are still
    // being made. A culture that has been moved from has no Impl and must not be used here.
    std::call_once(impl_->once, [this] { impl_->MakeCollators(); });
    const UCollator* collator = options == CompareOptions::IgnoreCase ? impl_->secondary.get() : impl_->tertiary.get();
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(collator, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error("text comparison failed");
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace Platform

namespace Platform {
namespace {

struct NumberFormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};

// One symbol of the culture's number format; none when ICU has none.
std::optional<std::string> NumberSymbol(const UNumberFormat* format, UNumberFormatSymbol symbol) {
    UChar buffer[16];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, symbol, buffer, 16, &status);
    if (U_FAILURE(status) || length <= 0 || length > 16) return std::nullopt;
    return Utf::ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), std::size_t(length)));
}

// Inside a function, the pointer is set up at its first use, whatever order the program's other
// statics start in.
std::unique_ptr<Culture>& CurrentCulture() {
    static std::unique_ptr<Culture> current;
    return current;
}

}  // namespace

// Digits and rounding come from NumberText::Fixed, and the culture changes just the point and the
// minus sign: -1.5 with 2 decimals turns from "-1.50" into "-1,50" in German. A new string is
// built because a symbol may take several bytes.
std::string Culture::FormatFixed(double value, int decimals) const {
    std::string text = NumberText::Fixed(value, decimals);
    if (IsInvariant()) return text;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UNumberFormat, NumberFormatCloser> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, impl_->locale.c_str(), nullptr, &status));
    if (U_FAILURE(status) || !format) return text;
    const std::string separator = NumberSymbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL).value_or(".");
    const std::string minus = NumberSymbol(format.get(), UNUM_MINUS_SIGN_SYMBOL).value_or("-");
    std::string out;
    for (char c : text) {
        if (c == '.') {
            out += separator;
        } else if (c == '-') {
            out += minus;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// A month's name (1 to 12) of one of the date format's month symbol kinds in the locale.
std::string MonthSymbol(const char* locale, UDateFormatSymbolType kind, int month) {
    // ICU counts months from 0, hence the month - 1 below; this check keeps that index between 0
    // and 11.
    if (month < 1 || month > 12) return {};
    UErrorCode status = U_ZERO_ERROR;
    UDateFormat* format = udat_open(UDAT_DEFAULT, UDAT_DEFAULT, locale, nullptr, 0, nullptr, 0, &status);
    if (U_FAILURE(status) || format == nullptr) return {};
    UChar name[64];
    const int32_t length = udat_getSymbols(format, kind, month - 1, name, 64, &status);
    // Closed before the result is checked, so a failed read does not leak the format.
    udat_close(format);
    if (U_FAILURE(status) || length <= 0) return {};
    std::u16string text(reinterpret_cast<const char16_t*>(name), static_cast<std::size_t>(std::min(length, 64)));
    return Utf::ToUtf8(text);
}

}  // namespace

// The invariant culture's own locale ID is empty, so the English names are read from a fixed
// locale instead. The standalone form matters in languages that inflect a month's name next to a
// day.
std::string Culture::MonthName(int month) const {
    return MonthSymbol(IsInvariant() ? "en_US_POSIX" : impl_->locale.c_str(), UDAT_STANDALONE_MONTHS, month);
}

std::string Culture::MonthAbbreviation(int month) const {
    return MonthSymbol(IsInvariant() ? "en_US_POSIX" : impl_->locale.c_str(), UDAT_SHORT_MONTHS, month);
}

const Culture& Culture::Current() {
    const std::unique_ptr<Culture>& current = CurrentCulture();
    return current ? *current : Invariant();
}

// The new culture is complete before it replaces the old one, so a tag that throws changes
// nothing. The replaced culture is destroyed, so a reference got from Current must not be kept
// across this call.
void Culture::SetCurrent(std::string_view name) { CurrentCulture() = std::make_unique<Culture>(name); }

}  // namespace Platform
