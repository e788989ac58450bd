#include "platform/display/ArabicShaping.h"

#include <unicode/ushape.h>

#include <algorithm>
#include <vector>

#include "platform/runtime/Utf.h"
#include "platform/runtime/detail/LazyLibrary.h"

// ICU's shaping entry point, defined here under its own (versioned) name so that ICU opens with the
// first Arabic text rather than at start-up (as the cultures' entry points do in IcuLibrary.cpp). A
// missing library answers U_MISSING_RESOURCE_ERROR.
namespace {

Platform::detail::LazyLibrary& ShapingLibrary() {
    static Platform::detail::LazyLibrary library("libicuuc.so." U_ICU_VERSION_SHORT);
    return library;
}

thread_local bool shapedLastCall = false;

}  // namespace

extern "C" int32_t u_shapeArabic(const UChar* source, int32_t sourceLength, UChar* dest, int32_t destSize,
                                 uint32_t options, UErrorCode* pErrorCode) {
    return Platform::detail::CallEntry<&u_shapeArabic>(
        ShapingLibrary(), "u_shapeArabic_" U_ICU_VERSION_SHORT,
        [pErrorCode] {
            *pErrorCode = U_MISSING_RESOURCE_ERROR;
            return 0;
        },
        source, sourceLength, dest, destSize, options, pErrorCode);
}

namespace Platform::Display {
namespace {

// The Arabic vowel marks and the superscript alef.
bool IsTashkeel(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

// Characters written left to right inside a right-to-left line: digits (European, Arabic-Indic and
// extended Arabic-Indic) and Latin letters.
bool IsLeftToRight(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x00C0 && c <= 0x024F);
}

// Letters written right to left: the Arabic blocks and their presentation forms (digits excepted).
bool IsRightToLeft(char32_t c) {
    if (IsLeftToRight(c)) return false;
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// The text with ICU's letter (and digit) shaping; the text itself when ICU does not answer.
std::u16string Shape(const std::u16string& source, bool useHinduNumbers) {
    shapedLastCall = false;
    if (source.empty()) return source;
    uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    if (useHinduNumbers) options |= U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN;
    // Lam-alef ligatures only shrink the text; twice the length leaves room for anything else.
    std::u16string shaped(source.size() * 2 + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()),
                                         reinterpret_cast<UChar*>(shaped.data()), static_cast<int32_t>(shaped.size()), options,
                                         &status);
    if (U_FAILURE(status) || length < 0) return source;
    shaped.resize(static_cast<std::size_t>(length));
    shapedLastCall = true;
    return shaped;
}

// One line in display order: reversed, with the left-to-right runs turned back. A run goes on over
// spaces and punctuation up to the next left-to-right character ("12:30", "Word Two"), not over a
// right-to-left letter.
void ToDisplayOrder(std::u32string& line) {
    std::reverse(line.begin(), line.end());
    for (std::size_t i = 0; i < line.size();) {
        if (!IsLeftToRight(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        for (std::size_t next = i; next < line.size() && !IsRightToLeft(line[next]); ++next) {
            if (IsLeftToRight(line[next])) end = next + 1;
        }
        std::reverse(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
}

}  // namespace

std::string ArabicShaping::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    std::u32string letters = Utf::ToUtf32(text);
    if (!showTashkeel) std::erase_if(letters, IsTashkeel);
    std::u32string shaped = Utf::ToUtf32(Utf::ToUtf8(Shape(Utf::ToUtf16(Utf::ToUtf8(letters)), useHinduNumbers)));
    std::u32string out;
    out.reserve(shaped.size());
    std::size_t start = 0;
    while (start <= shaped.size()) {
        std::size_t end = shaped.find(U'\n', start);
        if (end == std::u32string::npos) end = shaped.size();
        std::u32string line = shaped.substr(start, end - start);
        ToDisplayOrder(line);
        out += line;
        if (end == shaped.size()) break;
        out += U'\n';
        start = end + 1;
    }
    return Utf::ToUtf8(out);
}

bool ArabicShaping::ShapedLastCall() { return shapedLastCall; }

}  // namespace Platform::Display
