/*
 * Defines the ICU functions as forwarders into two lazily opened libraries: character and locale
 * functions go to Common; collators, number formats and date formats go to Collation. CallEntry
 * looks each one up on its first call, keeps the result, found or not, and runs the fallback given
 * with the call when there is none. Where a function has a status, the fallback writes the error
 * there, so callers must check it before they use a result.
 */
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include "platform/runtime/detail/LazyLibrary.h"

// The ICU entry points of the cultures (platform/runtime/Culture.cpp: case, collation, numbers and
// month names), defined here under their own
// (versioned) names so that ICU's libraries and their 30 MB of data are opened by the first text that
// needs more than ASCII case rules, a named culture or a comparison, rather than at start-up. A missing
// library answers U_MISSING_RESOURCE_ERROR, and letters keep their case.
namespace {

using Platform::detail::CallEntry;
using Platform::detail::LazyLibrary;

// The version comes from the headers this is compiled with; the library's file name and its entry
// names must both carry it, or nothing is found.
LazyLibrary& Common() {
    static LazyLibrary library("libicuuc.so." U_ICU_VERSION_SHORT);
    return library;
}

// Serves numbers and dates as well as collation, since libicui18n holds all three.
LazyLibrary& Collation() {
    static LazyLibrary library("libicui18n.so." U_ICU_VERSION_SHORT);
    return library;
}

// The missing entry point's answer: the error, and a zero result.
auto Missing(UErrorCode* status) {
    // The pointer is copied, and the error replaces whatever *status held, so status must not be
    // null.
    return [status] {
        *status = U_MISSING_RESOURCE_ERROR;
        // An int, the same type as int32_t here, as CallEntry needs one return type for both
        // outcomes.
        return 0;
    };
}

}  // namespace

// The entry points' exported names carry ICU's version, as the headers rename them.
#define SOVI_ICU_NAME(name) #name "_" U_ICU_VERSION_SHORT

extern "C" {

UChar32 u_toupper(UChar32 c) {
    // The macro's # takes its argument unexpanded, so the string is the plain name plus "_" and
    // the version, while &u_toupper is renamed by the headers. Passing the name through another
    // macro first would expand it and add the version twice.
    return CallEntry<&u_toupper>(Common(), SOVI_ICU_NAME(u_toupper), [c] { return c; }, c);
}
UChar32 u_tolower(UChar32 c) {
    return CallEntry<&u_tolower>(Common(), SOVI_ICU_NAME(u_tolower), [c] { return c; }, c);
}

int32_t uloc_forLanguageTag(const char* langtag, char* localeID, int32_t localeIDCapacity, int32_t* parsedLength,
                            UErrorCode* err) {
    return CallEntry<&uloc_forLanguageTag>(Common(), SOVI_ICU_NAME(uloc_forLanguageTag), Missing(err), langtag, localeID,
                                           localeIDCapacity, parsedLength, err);
}
int32_t uloc_toLanguageTag(const char* localeID, char* langtag, int32_t langtagCapacity, UBool strict, UErrorCode* err) {
    return CallEntry<&uloc_toLanguageTag>(Common(), SOVI_ICU_NAME(uloc_toLanguageTag), Missing(err), localeID, langtag,
                                          langtagCapacity, strict, err);
}
int32_t uloc_getLanguage(const char* localeID, char* language, int32_t languageCapacity, UErrorCode* err) {
    return CallEntry<&uloc_getLanguage>(Common(), SOVI_ICU_NAME(uloc_getLanguage), Missing(err), localeID, language,
                                        languageCapacity, err);
}

UCollator* ucol_open(const char* loc, UErrorCode* status) {
    return CallEntry<&ucol_open>(Collation(), SOVI_ICU_NAME(ucol_open), [status] {
        *status = U_MISSING_RESOURCE_ERROR;
        // A bare nullptr has a type of its own, and CallEntry would not compile with it.
        return static_cast<UCollator*>(nullptr);
    }, loc, status);
}
// No collator was made when the library is missing, so closing does nothing.
void ucol_close(UCollator* coll) { CallEntry<&ucol_close>(Collation(), SOVI_ICU_NAME(ucol_close), [] {}, coll); }
void ucol_setStrength(UCollator* coll, UCollationStrength strength) {
    CallEntry<&ucol_setStrength>(Collation(), SOVI_ICU_NAME(ucol_setStrength), [] {}, coll, strength);
}
UCollationResult ucol_strcollUTF8(const UCollator* coll, const char* source, int32_t sourceLength, const char* target,
                                  int32_t targetLength, UErrorCode* status) {
    return CallEntry<&ucol_strcollUTF8>(Collation(), SOVI_ICU_NAME(ucol_strcollUTF8), [status] {
        *status = U_MISSING_RESOURCE_ERROR;
        // Equal is only a filler here: without a look at status, different texts would pass for
        // the same.
        return UCOL_EQUAL;
    }, coll, source, sourceLength, target, targetLength, status);
}

UNumberFormat* unum_open(UNumberFormatStyle style, const UChar* pattern, int32_t patternLength, const char* locale,
                         UParseError* parseErr, UErrorCode* status) {
    return CallEntry<&unum_open>(Collation(), SOVI_ICU_NAME(unum_open), [status] {
        *status = U_MISSING_RESOURCE_ERROR;
        return static_cast<UNumberFormat*>(nullptr);
    }, style, pattern, patternLength, locale, parseErr, status);
}
void unum_close(UNumberFormat* fmt) { CallEntry<&unum_close>(Collation(), SOVI_ICU_NAME(unum_close), [] {}, fmt); }
int32_t unum_getSymbol(const UNumberFormat* fmt, UNumberFormatSymbol symbol, UChar* buffer, int32_t size,
                       UErrorCode* status) {
    return CallEntry<&unum_getSymbol>(Collation(), SOVI_ICU_NAME(unum_getSymbol), Missing(status), fmt, symbol, buffer,
                                      size, status);
}


UDateFormat* udat_open(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle, const char* locale, const UChar* tzID,
                       int32_t tzIDLength, const UChar* pattern, int32_t patternLength, UErrorCode* status) {
    return CallEntry<&udat_open>(Collation(), SOVI_ICU_NAME(udat_open), [status] {
        *status = U_MISSING_RESOURCE_ERROR;
        return static_cast<UDateFormat*>(nullptr);
    }, timeStyle, dateStyle, locale, tzID, tzIDLength, pattern, patternLength, status);
}
void udat_close(UDateFormat* format) { CallEntry<&udat_close>(Collation(), SOVI_ICU_NAME(udat_close), [] {}, format); }
int32_t udat_getSymbols(const UDateFormat* fmt, UDateFormatSymbolType type, int32_t symbolIndex, UChar* result,
                        int32_t resultLength, UErrorCode* status) {
    // The fallback leaves result unwritten, without even a terminating zero, so it must not be
    // read as a string after an error; the same holds for the buffers of unum_getSymbol and the
    // uloc functions.
    return CallEntry<&udat_getSymbols>(Collation(), SOVI_ICU_NAME(udat_getSymbols), Missing(status), fmt, type,
                                       symbolIndex, result, resultLength, status);
}

}  // extern "C"

#undef SOVI_ICU_NAME
